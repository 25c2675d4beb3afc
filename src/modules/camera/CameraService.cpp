/*
 * Steers the bounded world camera and its zoom. A tick goes one of two ways: while a locked
 * element can be resolved, Follow writes the camera's transform itself, otherwise the bounded
 * camera runs its own tick. Centring goes through the bounded camera's MoveCamera and zooming
 * through a tween that calls ApplyZoom, so the two run side by side. Both components are looked up
 * through their Ref at each use and tested before they are touched.
 */
#include "modules/camera/CameraService.h"

#include <algorithm>
#include <utility>

#include "modules/camera/CameraBounds3d.h"
#include "modules/camera/CameraBounds3dZoom.h"
#include "platform/camera/SceneCamera.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Transform.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/values/SmoothDamp.h"

namespace modules::camera {

using platform::Vector2;
using platform::Vector3;

CameraService::CameraService(platform::Ref<CameraBounds3d> worldCamera,
                             platform::Ref<CameraBounds3dZoom> worldCameraZoom,
                             std::shared_ptr<platform::tween::TweenManager> tweens)
    : worldCamera_(std::move(worldCamera)),
      worldCameraZoom_(std::move(worldCameraZoom)),
      tweens_(std::move(tweens)) {}

platform::Ref<platform::SceneCamera> CameraService::Camera() const {
    const auto camera = worldCamera_.Get();
    return camera ? camera->CurrentCamera() : platform::Ref<platform::SceneCamera>();
}

void CameraService::Initialize() {
    if (const auto camera = worldCamera_.Get()) camera->Initialize();
}

void CameraService::Dispose() {
    if (const auto camera = worldCamera_.Get()) camera->Dispose();
}

float CameraService::ZoomFactor() const {
    const auto zoom = worldCameraZoom_.Get();
    return zoom ? zoom->ZoomFactor() : 0.0f;
}

void CameraService::SetZoomFactor(float zoom) {
    if (const auto component = worldCameraZoom_.Get()) component->ApplyZoom(zoom);
}

// The element is resolved anew each tick, so once it is destroyed the bounded camera takes over
// again without a call to Unlock; its events stay unsubscribed until then.
void CameraService::Tick(float deltaTime) {
    if (const auto element = ElementLockedOn.Get()) {
        Follow(*element, deltaTime);
    } else if (const auto camera = worldCamera_.Get()) {
        camera->Tick(deltaTime);
    }
}

Vector3 CameraService::GetCameraTargetPosition(Vector3 target) {
    const auto camera = worldCamera_.Get();
    if (!camera) return {};
    // Shifts the camera by the same amount that would bring the ground centre onto the target,
    // then lets the bounded camera correct the result. With the ground centre at x 2, the target
    // at x 5 and the camera at x 1, x 4 goes into the correction.
    return camera->GetCorrectedCameraPosition(target - camera->GetGroundCenter() + camera->CameraPosition());
}

void CameraService::Follow(platform::GameObject& element, float deltaTime) {
    const auto bounds = worldCamera_.Get();
    const auto camera = Camera().Get();
    auto* place = camera ? camera->transform() : nullptr;
    if (!bounds || !place) return;
    const Vector3 target = element.transform().position();
    const Vector3 centring = GetCameraTargetPosition(target);
    const Vector3 toward = target - centring;
    // Height is dropped before normalising, so the extra shift below runs along the ground and
    // leaves the height of the centring position unchanged.
    const Vector3 direction = Vector3{toward.x, 0, toward.z}.Normalized();
    // The shift depends on the element's height: at y 0 it is -4, which backs away from the
    // element, and at y 5 it is -4 + 6 = 2, which moves towards it.
    const Vector3 desired = centring + direction * (ZOOM_POINT_FACTOR + Y_OBJECT_FACTOR * target.y);
    // The velocity member carries over from tick to tick; SmoothDamp needs it to continue the
    // motion smoothly.
    place->SetPosition(
        platform::SmoothDamp(place->position(), desired, smoothDampVelocity_, smoothDampTime_, deltaTime));
}

void CameraService::SetLimits(platform::Ref<platform::GameObject> lowerLimit,
                              platform::Ref<platform::GameObject> upperLimit) {
    const auto camera = worldCamera_.Get();
    if (!camera) return;
    // Both limits are in place before the camera is repositioned, so it never works with one new
    // and one old limit.
    camera->lowerBound = std::move(lowerLimit);
    camera->upperBound = std::move(upperLimit);
    camera->RepositionCamera();
}

std::shared_ptr<platform::AsyncOperation> CameraService::CenterOn(Vector3 point, float duration) {
    auto operation = std::make_shared<platform::AsyncOperation>();
    const auto camera = worldCamera_.Get();
    if (!camera) {
        platform::Log::Error("#Camera# There is no world camera to centre on a point");
        operation->Fail();
        return operation;
    }
    // The callback holds the operation weakly: if the caller has dropped it, the move still ends
    // and there is simply nothing left to finish.
    camera->MoveCamera(point, duration, [weak = std::weak_ptr(operation)] {
        if (const auto done = weak.lock()) done->Finish();
    });
    return operation;
}

void CameraService::ZoomTo(float zoomFactor, float duration) {
    const auto zoom = worldCameraZoom_.Get();
    // The manager given to the constructor comes first; the one of the zoom component's world is
    // used only without it.
    auto* tweens = tweens_ ? tweens_.get() : zoom && zoom->GetWorld() ? zoom->GetWorld()->tweens() : nullptr;
    if (!zoom || !tweens) {
        platform::Log::Error("WorldCameraZoom is null.");
        return;
    }
    const float start = zoom->ZoomFactor();
    // The start value is captured once, while the setter resolves the component at every step, so
    // a zoom destroyed in mid-tween is skipped. Only the end value is clamped: a request for 1.4
    // tweens to 1.
    auto tween = tweens->To<float>([start] { return start; },
                                   [ref = worldCameraZoom_](const float& value) {
                                       if (const auto component = ref.Get()) component->ApplyZoom(value);
                                   },
                                   std::clamp(zoomFactor, 0.0f, 1.0f), duration);
    // OutBack runs past its end value before settling, so ApplyZoom can briefly receive values
    // beyond the target.
    tween->SetEase(platform::tween::Ease::OutBack);
    tween->SetTarget(zoom, zoom->weak_from_this());
}

void CameraService::CenterOnPoint(Vector3 zoomPoint, float zoom, float duration) {
    (void)CenterOn(zoomPoint, duration);
    ZoomTo(zoom, duration);
}

void CameraService::CenterOn(Vector3 position, float zoomFactor, float verticalOffset, float duration) {
    // Among the camera calls here, only this overload looks at Disabled.
    if (Disabled) return;
    // The offset has to be measured before the move and the zoom begin, because it reads the
    // camera's current view.
    const Vector3 offset = CalculatePositionOffset(zoomFactor, verticalOffset);
    (void)CenterOn(position + offset, duration);
    ZoomTo(zoomFactor, duration);
}

Vector3 CameraService::CalculatePositionOffset(float desiredZoomFactor, float screenPercentajePoint) {
    const float remembered = ZoomFactor();
    SetZoomFactor(desiredZoomFactor);
    const Vector3 top = ViewportToWorldPoint({0.5f, 1});
    const Vector3 centre = ViewportToWorldPoint({0.5f, 0.5f});
    SetZoomFactor(remembered);
    return (centre - top).Normalized() * (top - centre).Magnitude() * screenPercentajePoint;
}

void CameraService::Lock() {
    if (const auto camera = worldCamera_.Get()) camera->UnsubscribeToEvents();
}

void CameraService::LockOnElement(platform::Ref<platform::GameObject> element) {
    Lock();
    ElementLockedOn = std::move(element);
}

void CameraService::Unlock() {
    if (const auto camera = worldCamera_.Get()) camera->SubscribeToEvents();
    ElementLockedOn = {};
}

Vector3 CameraService::ViewportToWorldPoint(Vector2 viewportPoint) const {
    const auto camera = worldCamera_.Get();
    return camera ? camera->GetProjectedViewportPoint(viewportPoint) : Vector3{};
}

void CameraService::HideCamera() {
    if (const auto camera = Camera().Get()) camera->SetEnabled(false);
}

void CameraService::ShowCamera() {
    if (const auto camera = Camera().Get()) camera->SetEnabled(true);
}

}  // namespace modules::camera
