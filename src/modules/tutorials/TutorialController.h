#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "modules/tutorials/Secondary/ITutorialEventsListener.h"
#include "modules/tutorials/Secondary/ITutorialProgressService.h"
#include "modules/tutorials/Secondary/ITutorialView.h"
#include "platform/objects/Ref.h"

namespace platform {
class DiContainer;
class GameObject;
}  // namespace platform

namespace modules::tutorials {

// One tutorial: the game derives its conditions and its event hooks; this base starts, finishes and
// records it.
class TutorialController {
  public:
    explicit TutorialController(std::shared_ptr<Secondary::ITutorialView> view);
    virtual ~TutorialController() = default;

    // Container injection: the progress port and the listener.
    void Inject(platform::DiContainer& container);
    void SetServices(std::shared_ptr<Secondary::ITutorialProgressService> progressService,
                     std::shared_ptr<Secondary::ITutorialEventsListener> eventsListener);

    [[nodiscard]] std::string Id() const;
    [[nodiscard]] bool IsCompleted() const;
    [[nodiscard]] bool IsPlaying() const { return isPlaying_; }
    [[nodiscard]] virtual std::string ToString() const { return "TutorialController(" + Id() + ")"; }

    void Initialize();
    void Dispose();
    void Start();
    void Finish();
    void CompleteStep(int step);
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void SendEvent(std::string_view eventName);
    void OnGameplayEventTriggered(std::string_view eventId);

    virtual void SetVariables(core::fsm::IFsm* fsm) = 0;
    [[nodiscard]] virtual bool ShouldStart() = 0;
    [[nodiscard]] virtual bool ShouldBeCompleted() = 0;

  protected:
    virtual void SubscribeToEventsInternal() = 0;
    virtual void UnSubscribeToEventsInternal() = 0;
    // Sets a scene-object variable of the machine and logs it; nothing without a machine, name or object.
    void SetSceneObjectReference(core::fsm::IFsm* fsm, const std::string& name,
                                 const platform::Ref<platform::GameObject>& reference);

    std::shared_ptr<Secondary::ITutorialView> view_;
    std::shared_ptr<Secondary::ITutorialProgressService> progressService_;
    std::shared_ptr<Secondary::ITutorialEventsListener> eventsListener_;

  private:
    bool isSubscribedToEvents_ = false;
    bool isPlaying_ = false;
};

}  // namespace modules::tutorials
