#pragma once

#include <memory>
#include <string>

#include "modules/people/Secondary/IPeopleAnimationEventsListener.h"
#include "modules/people/Secondary/IPeopleView.h"
#include "platform/objects/Ref.h"

namespace modules::people {

class PeopleController;

// Plays animator states, triggers and bool states on the person's view, and tells the one listener
// waiting for the end of the latest request when the view's animation finishes (once).
class PeopleAnimationSubController : public Secondary::IPeopleAnimationEventsListener,
                                     public std::enable_shared_from_this<PeopleAnimationSubController> {
  public:
    using Listener = std::weak_ptr<Secondary::IPeopleAnimationEventsListener>;

    explicit PeopleAnimationSubController(PeopleController& people);

    void Initialize() {}
    void Dispose() {}
    void BindView(const platform::Ref<Secondary::IPeopleView>& view);
    void UnbindView();

    void SetMovementSpeed(float movementSpeed);
    void PlayAnimation(const std::string& animationName, Listener listener);
    void PlayOneShotAnimation(const std::string& triggerName, Listener listener);
    void EnableState(const std::string& parameterName, Listener listener);
    void DisableState(const std::string& parameterName, Listener listener);

    void OnAnimationFinished() override;

  private:
    [[nodiscard]] platform::animation::Animator* BoundAnimator() const;

    std::weak_ptr<PeopleController> people_;
    platform::Ref<Secondary::IPeopleView> view_;
    Listener listener_;
};

}  // namespace modules::people
