#include "modules/wiring/CameraComponents.h"

#include "modules/camera/CameraActions.h"
#include "modules/camera/CameraBounds3d.h"
#include "modules/camera/CameraBounds3dZoom.h"
#include "modules/camera/CameraInsideVolume3d.h"
#include "modules/wiring/CameraModuleInstaller.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace modules::camera {

void RegisterCameraComponents(platform::ComponentRegistry& registry, platform::fsm::ActionRegistry& actions) {
    registry.Register<CameraBounds3d>();
    registry.Register<CameraInsideVolume3d>();
    registry.Register<CameraBounds3dZoom>();
    registry.Register<CameraModuleInstaller>();
    registry.Register<CameraGameInstaller>();
    actions.Register<CenterCameraOnElement>();
    actions.Register<CenterCameraOnPoint>();
    actions.Register<LockCamera>();
    actions.Register<LockCameraOnElement>();
    actions.Register<UnlockCameraFromSceneElement>();
}

}  // namespace modules::camera
