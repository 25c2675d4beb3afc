#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "modules/select/Primary/ISelectService.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/Subscription.h"
#include "platform/values/Vector.h"

namespace core::ui {
class FilteredInputModule;
}
namespace platform {
class Clock;
class GestureRecognizer;
class GameObject;
struct Gesture;
namespace physics {
class PhysicsWorld;
}
}  // namespace platform
namespace modules::camera::Primary {
class ICameraService;
}
namespace modules::select::Secondary {
class ISelectServiceEventsListener;
}

namespace salon::rules {

namespace Secondary {
class IVeskoSelectServiceEventsListener;
class IVeskoSelectSettings;
class IVeskoSelectTutorialHelperService;
}  // namespace Secondary

// The salon's selection: taps and long presses cast a ray from the world camera against the
// "ZoneSelection" layer (triggers included). A simple tap reports the object hit; a long press reports its
// start, its progress on every frame it is held, its success once it lasted long enough, or its lift.
// Presses over the interface, on nothing, outside the name filter or switched off by a tutorial report
// nothing and log nothing. While a long press runs without a filter, the input module's clickable object is
// cleared and given back when the press ends.
class VeskoSelectService : public modules::select::Primary::ISelectService {
  public:
    static constexpr std::string_view ZONE_SELECT_LAYER_NAME = "ZoneSelection";

    struct Ports {
        platform::Ref<core::ui::FilteredInputModule> filteredInput;
        std::shared_ptr<modules::camera::Primary::ICameraService> cameraService;
        std::shared_ptr<modules::select::Secondary::ISelectServiceEventsListener> listener;
        std::shared_ptr<Secondary::IVeskoSelectServiceEventsListener> eventsListener;
        std::shared_ptr<Secondary::IVeskoSelectSettings> settings;
        std::shared_ptr<Secondary::IVeskoSelectTutorialHelperService> tutorialHelperService;
        std::weak_ptr<platform::physics::PhysicsWorld> physics;
        // The engine's, which outlive its services.
        platform::GestureRecognizer* gestures = nullptr;
        const platform::Clock* clock = nullptr;
    };

    explicit VeskoSelectService(Ports ports);

    [[nodiscard]] const std::string& ObjectNameFilter() const override { return objectNameFilter_; }
    [[nodiscard]] bool IsFilterEnabled() const { return !objectNameFilter_.empty(); }
    [[nodiscard]] bool IsSubscribedToEvents() const { return isSubscribedToEvents_; }

    void Initialize() override;
    void Dispose() override;
    void Lock(const std::string& objectName) override;
    void Unlock() override;

  private:
    void SubscribeToEvents();
    void UnSubscribeToEvents();
    void OnSimpleTap(const platform::Gesture& gesture);
    void OnLongTapStart(const platform::Gesture& gesture);
    void OnLongTap(const platform::Gesture& gesture);
    void OnLongTapEnd(const platform::Gesture& gesture);
    void OnSwipeEnd(const platform::Gesture& gesture);
    void EndLongTap();
    void CheckProgress();
    [[nodiscard]] float Progress() const;
    [[nodiscard]] bool LastedLongEnough() const;
    [[nodiscard]] bool IsOverInterface(platform::Vector2 position) const;
    [[nodiscard]] bool IsSimpleTapLocked() const;
    [[nodiscard]] bool IsLongTapLocked() const;
    [[nodiscard]] platform::Ref<platform::GameObject> HitTest(platform::Vector2 position) const;
    [[nodiscard]] float Now() const;
    void SetClickableObject(std::optional<std::string> value);
    void ClearClickableObject();

    Ports ports_;
    std::string objectNameFilter_;
    bool isSubscribedToEvents_ = false;
    float startLongTapTime_ = 0;
    platform::Ref<platform::GameObject> selectedObject_;
    bool isInLongTap_ = false;
    int longTapFinger_ = 0;
    bool inputWasLockedWhileLongTap_ = false;
    std::optional<std::string> clickableObjectBeforeLongTap_;
    platform::Subscription simpleTapHook_;
    platform::Subscription longTapStartHook_;
    platform::Subscription longTapHook_;
    platform::Subscription longTapEndHook_;
    platform::Subscription swipeEndHook_;
};

}  // namespace salon::rules
