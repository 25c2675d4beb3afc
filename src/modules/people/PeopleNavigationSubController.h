#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modules/people/Secondary/IPeopleNavigationEventsListener.h"
#include "modules/people/Secondary/IPeopleView.h"
#include "modules/walk/Secondary/INavigationEventsListener.h"
#include "platform/objects/Ref.h"
#include "platform/values/Quaternion.h"
#include "platform/values/Vector.h"

namespace platform::tween {
class Tween;
class TweenManager;
}  // namespace platform::tween

namespace modules::people {

class PeopleController;

// Walks and turns a person with its view's walker, and turns walk events into "NAVIGATION_COMPLETED" for
// the person's machine and into calls of one external listener. Every operation but Initialize, Dispose
// and the listener setters needs the person to have a view.
class PeopleNavigationSubController : public walk::Secondary::INavigationEventsListener,
                                      public std::enable_shared_from_this<PeopleNavigationSubController> {
  public:
    static constexpr std::string_view NAVIGATION_COMPLETED_EVENT = "NAVIGATION_COMPLETED";

    // Without tweens the turns play on the view's world.
    explicit PeopleNavigationSubController(PeopleController& people,
                                           std::shared_ptr<platform::tween::TweenManager> tweens = nullptr);
    ~PeopleNavigationSubController() override;

    void Initialize() {}
    // Kills the turn and disposes the view's walker.
    void Dispose();
    void BindView(const platform::Ref<Secondary::IPeopleView>& baseView);
    void UnbindView(const platform::Ref<Secondary::IPeopleView>& baseView);
    void AddExternalEventsListener(
        std::weak_ptr<Secondary::IPeopleNavigationEventsListener> externalListener) {
        externalListener_ = std::move(externalListener);
    }
    void RemoveExternalEventsListener() { externalListener_.reset(); }

    void Teleport(platform::Vector3 worldPoint, platform::Quaternion rotation);
    void MoveTo(platform::Vector3 worldPoint);
    // Turns to `rotation` once there.
    void MoveTo(platform::Vector3 worldPoint, platform::Quaternion rotation);
    // Walks the given points without path-finding; the path must not be empty.
    void MoveThrough(const std::vector<platform::Vector3>& path);
    void Look(platform::Vector3 forward);
    // Turns, then ends the navigation as an arrival does.
    void Look(platform::Quaternion rotation);
    void Stop();

    void OnNavigationCompleted() override;
    void OnNavigationSegmentCompleted(platform::Vector3 directionNextPoint) override;
    void OnNavigationError(const std::string& errorMessage) override;

    [[nodiscard]] platform::Vector3 FinalPoint() const { return finalPoint_; }
    [[nodiscard]] platform::Quaternion FinalRotation() const { return finalRotation_; }
    [[nodiscard]] bool HasToLookInDirection() const { return hasToLookInDirection_; }
    [[nodiscard]] bool IsTurning() const { return currentRotationSequence_ != nullptr; }

  protected:
    // Turns the view to `rotation` at its rotation speed (linear); the listener hears the end.
    std::shared_ptr<platform::tween::Tween> Rotate(platform::Quaternion rotation);

  private:
    [[nodiscard]] Secondary::IPeopleView* View() const;
    [[nodiscard]] platform::tween::TweenManager* Tweens() const;
    void KillTransformTweens();
    void Walk(const std::vector<platform::Vector3>* path, platform::Vector3 worldPoint);

    std::weak_ptr<PeopleController> people_;
    int peopleId_;
    std::weak_ptr<Secondary::IPeopleNavigationEventsListener> externalListener_;
    platform::Vector3 finalPoint_{};
    bool hasToLookInDirection_ = false;
    platform::Quaternion finalRotation_ = platform::Quaternion::Identity();
    std::shared_ptr<platform::tween::Tween> currentRotationSequence_;
    // Engine-owned; bound without ownership.
    std::shared_ptr<platform::tween::TweenManager> tweens_;
};

}  // namespace modules::people
