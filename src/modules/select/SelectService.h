#pragma once

#include <memory>
#include <string>

#include "modules/select/Primary/ISelectService.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/Subscription.h"

namespace core::ui {
class FilteredInputModule;
}
namespace platform {
class GestureRecognizer;
struct Gesture;
namespace physics {
class PhysicsWorld;
}
}  // namespace platform
namespace modules::camera::Primary {
class ICameraService;
}

namespace modules::select {

namespace Secondary {
class ISelectServiceEventsListener;
}

// A single tap that is not over the interface casts a ray from the world camera against the "Gameplay"
// layer (triggers included); the object of the first collider hit is reported when it passes the name
// filter. Taps that miss report nothing and log nothing.
class SelectService : public Primary::ISelectService {
  public:
    static constexpr const char* LAYER_MASK_NAME = "Gameplay";

    SelectService(std::shared_ptr<Secondary::ISelectServiceEventsListener> listener,
                  std::shared_ptr<camera::Primary::ICameraService> cameraService,
                  platform::Ref<core::ui::FilteredInputModule> filteredInputModule,
                  std::weak_ptr<platform::physics::PhysicsWorld> physics,
                  platform::GestureRecognizer* gestures);

    [[nodiscard]] const std::string& ObjectNameFilter() const override { return objectNameFilter_; }
    [[nodiscard]] bool IsFilterEnabled() const { return !objectNameFilter_.empty(); }
    [[nodiscard]] bool IsSubscribedToEvents() const { return tapHook_.IsActive(); }

    void Initialize() override;
    void Dispose() override;
    void Lock(const std::string& objectName) override;
    void Unlock() override;

  private:
    void SubscribeToEvents();
    void OnSimpleTap(const platform::Gesture& gesture);

    std::shared_ptr<Secondary::ISelectServiceEventsListener> listener_;
    std::shared_ptr<camera::Primary::ICameraService> cameraService_;
    platform::Ref<core::ui::FilteredInputModule> filteredInputModule_;
    std::weak_ptr<platform::physics::PhysicsWorld> physics_;
    platform::GestureRecognizer* gestures_;  // the engine's, which outlives its services
    std::string objectNameFilter_;
    platform::Subscription tapHook_;
};

}  // namespace modules::select
