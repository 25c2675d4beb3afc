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
      _cameraBounds3d(other._cameraBounds3d) {}

float CameraBounds3dZoom::ZoomFactor() const {
    // Equal limits leave nothing to normalise: the view counts as closest.
    return LimitsDiffer() ? (_currentZoom - minimumZoom) / (maximumZoom - minimumZoom) : 0.0f;
}

void CameraBounds3dZoom::OnEnable() {
    if (!_initialized) {
        _initialized = true;
        _currentZoom = 1;
        _currentCamera = GetComponent<platform::SceneCamera>();
        if (!_cameraBounds3d) _cameraBounds3d = GetComponent<CameraBounds3d>();
        if (const auto bounds = _cameraBounds3d.Get()) _originalDistance = bounds->Distance;
        if (const auto camera = _currentCamera.Get()) _originalOrthoSize = camera->camera.orthographicSize;
    }
    if (!_listeningEvents) EnableZoom();
}

void CameraBounds3dZoom::OnDisable() { DisableZoom(); }

void CameraBounds3dZoom::Update() {
    const auto* world = GetWorld();
    if (!_listeningEvents || !world || !world->input() || !LimitsDiffer()) return;
    const auto& input = *world->input();
    const float notches = input.mouseScrollDelta().y;
    if (notches == 0) return;
    // Over the interface the wheel is the interface's, as a drag starting there is.
    const auto bounds = _cameraBounds3d.Get();
    if (bounds && bounds->_checkUIItself && bounds->IsPointerOverUIObject(input.mousePosition())) return;
    // Turning the wheel away from the player brings the view closer, as spreading the fingers does.
    ApplyNewZoomFactor(-notches * kWheelNotchPinch / ReducePinchFactor);
}

void CameraBounds3dZoom::EnableZoom() {
    if (_listeningEvents) return;
    auto* found = GetWorld() ? GetWorld()->gestures() : nullptr;
    if (!found) return;
    _listeningEvents = true;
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
    if (!_listeningEvents) return;
    _listeningEvents = false;
    for (auto& hook : pinchHooks_) hook.Unsubscribe();
    OnPinchEnd();
}

void CameraBounds3dZoom::OnPinchIn(const platform::Gesture& gesture) {
    if (LimitsDiffer()) ApplyNewZoomFactor(gesture.deltaPinch / ReducePinchFactor);
}

void CameraBounds3dZoom::OnPinchOut(const platform::Gesture& gesture) {
    if (LimitsDiffer()) ApplyNewZoomFactor(-gesture.deltaPinch / ReducePinchFactor);
}

void CameraBounds3dZoom::OnPinch() {
    const auto bounds = _cameraBounds3d.Get();
    if (bounds && bounds->ListeningEvents() && LimitsDiffer()) {
        _wasCameraMovementEnabled = true;
        bounds->UnsubscribeToEvents();
    }
}

void CameraBounds3dZoom::OnPinchEnd() {
    if (_wasCameraMovementEnabled && LimitsDiffer()) {
        if (const auto bounds = _cameraBounds3d.Get()) bounds->SubscribeToEvents();
    }
    _wasCameraMovementEnabled = false;
}

bool CameraBounds3dZoom::ApplyNewZoomFactor(float factorDelta) {
    const float zoom = _currentZoom + factorDelta;
    ApplyZoomFactor(factorDelta > 0 ? std::min(zoom, maximumZoom) : std::max(zoom, minimumZoom));
    return true;
}

void CameraBounds3dZoom::ApplyZoomFactor(float zoomFactor) {
    _currentZoom = zoomFactor;
    const auto bounds = _cameraBounds3d.Get();
    if (!bounds) return;
    const auto camera = bounds->CurrentCamera().Get();
    if (camera && camera->camera.orthographic) {
        camera->camera.orthographicSize = _originalOrthoSize * zoomFactor;
    } else {
        bounds->SetNewDistance(_originalDistance * zoomFactor);
    }
}

void CameraBounds3dZoom::ApplyZoom(float zoom) {
    ApplyZoomFactor(minimumZoom + std::clamp(zoom, 0.0f, 1.0f) * (maximumZoom - minimumZoom));
}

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
