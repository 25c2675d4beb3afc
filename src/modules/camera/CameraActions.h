#pragma once

#include <memory>
#include <string_view>

#include "platform/fsm/Action.h"
#include "platform/fsm/Param.h"
#include "platform/fsm/ParamVisitor.h"
#include "platform/routines/AsyncOperation.h"

namespace modules::camera {

namespace Primary {
class ICameraService;
}

// Base of the camera actions: the injected camera service. Without one an action logs and finishes.
class CameraAction : public platform::fsm::Action {
  public:
    void Inject(platform::DiContainer& container) override;

  protected:
    // The service, or none after logging that the action has none.
    [[nodiscard]] Primary::ICameraService* Service() const;

    std::shared_ptr<Primary::ICameraService> cameraService_;
};

// Centres the camera on an object and finishes once it is there.
class CenterCameraOnElement : public CameraAction {
  public:
    static constexpr std::string_view kTypeName = "CenterCameraOnElement";
    platform::fsm::GameObjectParam SceneObject;
    platform::fsm::FloatParam Duration;

    void Describe(platform::fsm::ParamVisitor& v) override {
        v("SceneObject", SceneObject);
        v("Duration", Duration);
    }
    void OnEnter() override;
    void OnUpdate() override;

  private:
    std::shared_ptr<platform::AsyncOperation> move_;
};

// Centres the camera on a point and finishes once it is there.
class CenterCameraOnPoint : public CameraAction {
  public:
    static constexpr std::string_view kTypeName = "CenterCameraOnPoint";
    platform::fsm::Vector3Param FocusPoint;
    platform::fsm::FloatParam Duration;

    void Describe(platform::fsm::ParamVisitor& v) override {
        v("FocusPoint", FocusPoint);
        v("Duration", Duration);
    }
    void OnEnter() override;
    void OnUpdate() override;

  private:
    std::shared_ptr<platform::AsyncOperation> move_;
};

class LockCamera : public CameraAction {
  public:
    static constexpr std::string_view kTypeName = "LockCamera";
    void OnEnter() override;
};

class LockCameraOnElement : public CameraAction {
  public:
    static constexpr std::string_view kTypeName = "LockCameraOnElement";
    platform::fsm::GameObjectParam SceneObject;

    void Describe(platform::fsm::ParamVisitor& v) override { v("SceneObject", SceneObject); }
    void OnEnter() override;
};

class UnlockCameraFromSceneElement : public CameraAction {
  public:
    static constexpr std::string_view kTypeName = "UnlockCameraFromSceneElement";
    void OnEnter() override;
};

}  // namespace modules::camera
