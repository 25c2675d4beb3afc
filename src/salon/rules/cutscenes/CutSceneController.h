#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/Factory.h"
#include "platform/objects/Ref.h"
#include "salon/rules/cutscenes/CutSceneView.h"
#include "salon/rules/cutscenes/Secondary/ICutSceneEventsListener.h"

namespace platform {
class GameObject;
}

namespace salon::rules {

// Runs one loaded cut-scene view and tells the listener when it starts and finishes.
class CutSceneController {
  public:
    // Made from a loaded view; the container supplies the rest.
    using Factory = platform::Factory<CutSceneController(platform::Ref<CutSceneView>)>;

    CutSceneController(platform::Ref<CutSceneView> view,
                       std::shared_ptr<Secondary::ICutSceneEventsListener> listener);
    virtual ~CutSceneController() = default;

    [[nodiscard]] std::string Id() const;
    [[nodiscard]] bool IsPlaying() const { return isPlaying_; }
    [[nodiscard]] const platform::Ref<CutSceneView>& View() const { return view_; }

    void Initialize();
    // Enables the view's machine and reports the start; starting again reports again.
    void Start();
    // Stops the view's machine and reports the finish.
    void Finish();
    void SendEvent(std::string_view eventName);
    void Dispose();
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    // Sets the machine's scene-object variable of that name, when it has one.
    void SetSceneObjectReference(core::fsm::IFsm* machine, const std::string& name,
                                 const platform::Ref<platform::GameObject>& object);

  protected:
    virtual void SubscribeToEventsInternal() {}
    virtual void UnSubscribeToEventsInternal() {}

  private:
    platform::Ref<CutSceneView> view_;
    std::shared_ptr<Secondary::ICutSceneEventsListener> listener_;
    bool isSubscribedToEvents_ = false;
    bool isPlaying_ = false;
};

}  // namespace salon::rules
