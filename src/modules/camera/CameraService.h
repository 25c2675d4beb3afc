#pragma once

#include <memory>

#include "modules/camera/Primary/ICameraService.h"

namespace platform::tween {
class TweenManager;
}

namespace modules::camera {

class CameraBounds3d;
class CameraBounds3dZoom;

// Drives the scene's bounded camera and its zoom: centring with a tween, zoom tweens, locks, and a
// smooth follow of a locked element (the bounded camera is not ticked meanwhile).
class CameraService : public Primary::ICameraService {
  public:
    static constexpr float ZOOM_POINT_FACTOR = -4;
    static constexpr float Y_OBJECT_FACTOR = 1.2f;

    // Without tweens the zoom plays on the zoom component's world.
    CameraService(platform::Ref<CameraBounds3d> worldCamera,
                  platform::Ref<CameraBounds3dZoom> worldCameraZoom,
                  std::shared_ptr<platform::tween::TweenManager> tweens = nullptr);

    // The element followed; none once it is destroyed.
    platform::Ref<platform::GameObject> ElementLockedOn;
    bool Disabled = false;

    [[nodiscard]] float ZoomFactor() const;
    void SetZoomFactor(float zoom);

    [[nodiscard]] platform::Ref<platform::SceneCamera> Camera() const override;
    void Initialize() override;
    void Dispose() override;
    void Tick(float deltaTime) override;
    void SetLimits(platform::Ref<platform::GameObject> lowerLimit,
                   platform::Ref<platform::GameObject> upperLimit) override;
    std::shared_ptr<platform::AsyncOperation> CenterOn(platform::Vector3 point, float duration) override;
    void ZoomTo(float zoomFactor, float duration) override;
    void CenterOnPoint(platform::Vector3 zoomPoint, float zoom, float duration) override;
    void CenterOn(platform::Vector3 position, float zoomFactor, float verticalOffset,
                  float duration) override;
    void Lock() override;
    void LockOnElement(platform::Ref<platform::GameObject> element) override;
    void Unlock() override;
    [[nodiscard]] platform::Vector3 ViewportToWorldPoint(platform::Vector2 viewportPoint) const override;
    void HideCamera() override;
    void ShowCamera() override;

  private:
    [[nodiscard]] platform::Vector3 CalculatePositionOffset(float desiredZoomFactor,
                                                            float screenPercentajePoint);
    [[nodiscard]] platform::Vector3 GetCameraTargetPosition(platform::Vector3 target);
    void Follow(platform::GameObject& element, float deltaTime);

    platform::Ref<CameraBounds3d> worldCamera_;
    platform::Ref<CameraBounds3dZoom> worldCameraZoom_;
    // Engine-owned; bound without ownership.
    std::shared_ptr<platform::tween::TweenManager> tweens_;
    float smoothDampTime_ = 0.3f;
    platform::Vector3 smoothDampVelocity_;
};

}  // namespace modules::camera
