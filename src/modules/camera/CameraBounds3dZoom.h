#pragma once

#include <array>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/Subscription.h"

namespace platform {
class SceneCamera;
struct Gesture;
}  // namespace platform

namespace modules::camera {

class CameraBounds3d;

// Two-finger zoom of the bounded camera: pinches scale its distance to the ground (an orthographic
// camera's size) between `minimumZoom` and `maximumZoom` times the value it had when first enabled.
// Dragging is suspended while a pinch runs. The mouse wheel zooms the same way while the pinches are
// hooked, each notch as a pinch of `kWheelNotchPinch` pixels.
class CameraBounds3dZoom : public platform::Cloneable<CameraBounds3dZoom> {
  public:
    static constexpr float kWheelNotchPinch = 300;

    float ReducePinchFactor = 7500;
    float maximumZoom = 1.2f;
    float minimumZoom = 0.8f;
    platform::Ref<CameraBounds3d> cameraBounds3d_;

    CameraBounds3dZoom() = default;
    // Settings only: a copy starts unhooked and uninitialised.
    CameraBounds3dZoom(const CameraBounds3dZoom& other);

    // 0 at the closest view, 1 at the farthest.
    [[nodiscard]] float ZoomFactor() const;
    [[nodiscard]] float currentZoom() const { return currentZoom_; }
    [[nodiscard]] bool listeningEvents() const { return listeningEvents_; }

    void EnableZoom();
    void DisableZoom();
    // Adds the delta to the zoom multiplier, kept within the limits on the side it moves to; always true.
    bool ApplyNewZoomFactor(float factorDelta);
    void ApplyZoomFactor(float zoomFactor);
    // The normalised zoom (0..1, clamped).
    void ApplyZoom(float zoom);
    void ApplyZoomTween(float zoom, float duration);

    static constexpr std::string_view kTypeName = "CameraBounds3dZoom";
    template <class V>
    void Describe(V& v) {
        v("ReducePinchFactor", ReducePinchFactor);
        v("maximumZoom", maximumZoom);
        v("minimumZoom", minimumZoom);
        v("_cameraBounds3d", cameraBounds3d_);
    }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    [[nodiscard]] bool LimitsDiffer() const { return maximumZoom != minimumZoom; }
    void OnPinchIn(const platform::Gesture& gesture);
    void OnPinchOut(const platform::Gesture& gesture);
    void OnPinch();
    void OnPinchEnd();

    platform::Ref<platform::SceneCamera> currentCamera_;
    float originalDistance_ = 0;
    float originalOrthoSize_ = 0;
    float currentZoom_ = 1;
    bool listeningEvents_ = false;
    bool initialized_ = false;
    bool wasCameraMovementEnabled_ = false;
    std::array<platform::Subscription, 4> pinchHooks_;
};

}  // namespace modules::camera
