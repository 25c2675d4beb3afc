/*
 * Turns pinches and wheel notches into one multiplier, currentZoom_, applied to the distance or
 * orthographic size recorded at the first OnEnable. Player input passes through
 * ApplyNewZoomFactor, which keeps it within the limits, while ApplyZoom and its tween map a 0..1
 * value onto the same range. Both end in ApplyZoomFactor, the one place that changes the camera. A
 * pinch also unhooks the swipes of CameraBounds3d and hooks them again when it ends.
 */
#include "modules/camera/CameraBounds3dZoom.h"

#include <algorithm>

#include "modules/camera/CameraBounds3d.h"
#include "platform/camera/SceneCamera.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/Input.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"

namespace modules::camera {

CameraBounds3dZoom::CameraBounds3dZoom(const CameraBounds3dZoom& other)
    : Cloneable(other),
      ReducePinchFactor(other.ReducePinchFactor),
      maximumZoom(other.maximumZoom),
      minimumZoom(other.minimumZoom),
      cameraBounds3d_(other.cameraBounds3d_) {}

// With limits 0.8 and 1.2, a multiplier of 1 gives 0.2 / 0.4 = 0.5.
float CameraBounds3dZoom::ZoomFactor() const {
    // Equal limits leave nothing to normalise: the view counts as closest.
    return LimitsDiffer() ? (currentZoom_ - minimumZoom) / (maximumZoom - minimumZoom) : 0.0f;
}

void CameraBounds3dZoom::OnEnable() {
    // The base values are recorded once. Reading them again after zooming out would compound the
    // zoom: a distance of 7 at 1.2 is 8.4, and 1.2 times that is 10.08.
    if (!initialized_) {
        initialized_ = true;
        currentZoom_ = 1;
        currentCamera_ = GetComponent<platform::SceneCamera>();
        if (!cameraBounds3d_) cameraBounds3d_ = GetComponent<CameraBounds3d>();
        if (const auto bounds = cameraBounds3d_.Get()) originalDistance_ = bounds->Distance;
        if (const auto camera = currentCamera_.Get()) originalOrthoSize_ = camera->camera.orthographicSize;
    }
    if (!listeningEvents_) EnableZoom();
}

void CameraBounds3dZoom::OnDisable() { DisableZoom(); }

void CameraBounds3dZoom::Update() {
    const auto* world = GetWorld();
    // The wheel shares the pinches' flag, so DisableZoom turns off both.
    if (!listeningEvents_ || !world || !world->input() || !LimitsDiffer()) return;
    const auto& input = *world->input();
    // With the default factor one notch is 300 / 7500 = 0.04, so a notch away from the player
    // takes the multiplier from 1 to 0.96.
    const float notches = input.mouseScrollDelta().y;
    if (notches == 0) return;
    // Over the interface the wheel is the interface's, as a drag starting there is.
    const auto bounds = cameraBounds3d_.Get();
    if (bounds && bounds->checkUIItself_ && bounds->IsPointerOverUIObject(input.mousePosition())) return;
    // Turning the wheel away from the player brings the view closer, as spreading the fingers does.
    ApplyNewZoomFactor(-notches * kWheelNotchPinch / ReducePinchFactor);
}

void CameraBounds3dZoom::EnableZoom() {
    if (listeningEvents_) return;
    auto* found = GetWorld() ? GetWorld()->gestures() : nullptr;
    // Returning before the flag is set lets the next OnEnable try again.
    if (!found) return;
    listeningEvents_ = true;
    auto& gestures = *found;
    const auto self = platform::RefTo<CameraBounds3dZoom>(*this);
    pinchHooks_[0] = gestures.onPinchIn.Subscribe([self](const platform::Gesture& g) {
        if (const auto zoom = self.Get()) zoom->OnPinchIn(g);
    });
    pinchHooks_[1] = gestures.onPinchOut.Subscribe([self](const platform::Gesture& g) {
        if (const auto zoom = self.Get()) zoom->OnPinchOut(g);
    });
    pinchHooks_[2] = gestures.onPinch.Subscribe([self](const platform::Gesture&) {
        if (const auto zoom = self.Get()) zoom->OnPinch();
    });
    pinchHooks_[3] = gestures.onPinchEnd.Subscribe([self](const platform::Gesture&) {
        if (const auto zoom = self.Get()) zoom->OnPinchEnd();
    });
}

void CameraBounds3dZoom::DisableZoom() {
    if (!listeningEvents_) return;
    listeningEvents_ = false;
    for (auto& hook : pinchHooks_) hook.Unsubscribe();
    // Called by hand because its hook is now gone. Without it, zoom disabled during a pinch would
    // leave the swipes unhooked.
    OnPinchEnd();
}

void CameraBounds3dZoom::OnPinchIn(const platform::Gesture& gesture) {
    if (LimitsDiffer()) ApplyNewZoomFactor(gesture.deltaPinch / ReducePinchFactor);
}

void CameraBounds3dZoom::OnPinchOut(const platform::Gesture& gesture) {
    // The sign is turned round here, so spreading the fingers lowers the multiplier and brings the
    // view closer.
    if (LimitsDiffer()) ApplyNewZoomFactor(-gesture.deltaPinch / ReducePinchFactor);
}

void CameraBounds3dZoom::OnPinch() {
    const auto bounds = cameraBounds3d_.Get();
    // Swipes that were already off are not noted, so the end of the pinch does not switch them on.
    // Later events of the same pinch find them off and leave the note standing.
    if (bounds && bounds->ListeningEvents() && LimitsDiffer()) {
        wasCameraMovementEnabled_ = true;
        bounds->UnsubscribeToEvents();
    }
}

void CameraBounds3dZoom::OnPinchEnd() {
    if (wasCameraMovementEnabled_ && LimitsDiffer()) {
        if (const auto bounds = cameraBounds3d_.Get()) bounds->SubscribeToEvents();
    }
    // Cleared in every case, so a second call does nothing.
    wasCameraMovementEnabled_ = false;
}

// Only the limit ahead is checked: 1.19 plus 0.04 stops at 1.2, but a multiplier set to 1.5 from
// outside can come down to 1.46 without jumping to 1.2.
bool CameraBounds3dZoom::ApplyNewZoomFactor(float factorDelta) {
    const float zoom = currentZoom_ + factorDelta;
    ApplyZoomFactor(factorDelta > 0 ? std::min(zoom, maximumZoom) : std::max(zoom, minimumZoom));
    return true;
}

// Takes the multiplier as given, without limits, and stores it even when there are no bounds to
// apply it to.
void CameraBounds3dZoom::ApplyZoomFactor(float zoomFactor) {
    currentZoom_ = zoomFactor;
    const auto bounds = cameraBounds3d_.Get();
    if (!bounds) return;
    const auto camera = bounds->CurrentCamera().Get();
    if (camera && camera->camera.orthographic) {
        camera->camera.orthographicSize = originalOrthoSize_ * zoomFactor;
    } else {
        // SetNewDistance also applies the limits again, since a farther view may show ground
        // beyond them.
        bounds->SetNewDistance(originalDistance_ * zoomFactor);
    }
}

void CameraBounds3dZoom::ApplyZoom(float zoom) {
    // With limits 0.8 and 1.2, a zoom of 0.25 gives 0.8 + 0.25 * 0.4 = 0.9.
    ApplyZoomFactor(minimumZoom + std::clamp(zoom, 0.0f, 1.0f) * (maximumZoom - minimumZoom));
}

// Runs on the 0..1 scale, and each step goes through ApplyZoom, so values outside it are clamped.
// Without a tween manager the zoom stays as it is.
void CameraBounds3dZoom::ApplyZoomTween(float zoom, float duration) {
    auto* tweens = GetWorld() ? GetWorld()->tweens() : nullptr;
    if (!tweens) return;
    const auto self = platform::RefTo<CameraBounds3dZoom>(*this);
    tweens
        ->To<float>([self] { return self ? self->ZoomFactor() : 0.0f; },
                    [self](const float& value) {
                        if (const auto zoom = self.Get()) zoom->ApplyZoom(value);
                    },
                    zoom, duration)
        ->SetTarget(this, weak_from_this());
}

}  // namespace modules::camera
