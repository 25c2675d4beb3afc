#pragma once

#include <memory>

#include "platform/objects/Ref.h"
#include "platform/routines/AsyncOperation.h"
#include "platform/values/Vector.h"

namespace platform {
class GameObject;
class SceneCamera;
}  // namespace platform

namespace modules::camera::Primary {

// The one entry point through which the game moves the world camera.
class ICameraService {
  public:
    virtual ~ICameraService() = default;

    [[nodiscard]] virtual platform::Ref<platform::SceneCamera> Camera() const = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    // Follows the locked element, else moves the bounded camera one frame.
    virtual void Tick(float deltaTime) = 0;
    virtual void SetLimits(platform::Ref<platform::GameObject> lowerLimit,
                           platform::Ref<platform::GameObject> upperLimit) = 0;
    // Moves the ground point to the screen centre; the operation is done once the camera is there (at
    // once for a duration of 0).
    virtual std::shared_ptr<platform::AsyncOperation> CenterOn(platform::Vector3 point, float duration) = 0;
    // Tweens the normalised zoom (clamped to 0..1) and returns at once.
    virtual void ZoomTo(float zoomFactor, float duration) = 0;
    // Centres and zooms without waiting for either.
    virtual void CenterOnPoint(platform::Vector3 zoomPoint, float zoom, float duration) = 0;
    // Centres so the position sits `verticalOffset` of the way from the centre to the top edge at the
    // given zoom, and zooms; does nothing while the service is disabled.
    virtual void CenterOn(platform::Vector3 position, float zoomFactor, float verticalOffset,
                          float duration) = 0;
    // Drags are ignored until Unlock; running motion goes on.
    virtual void Lock() = 0;
    // Drags are ignored and the camera follows the element every tick.
    virtual void LockOnElement(platform::Ref<platform::GameObject> element) = 0;
    virtual void Unlock() = 0;
    [[nodiscard]] virtual platform::Vector3 ViewportToWorldPoint(platform::Vector2 viewportPoint) const = 0;
    virtual void HideCamera() = 0;
    virtual void ShowCamera() = 0;
};

}  // namespace modules::camera::Primary
