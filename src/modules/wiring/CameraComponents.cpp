/*
 * Makes the camera module's types known to two registries: what a scene holds goes to the
 * component registry, what a state machine runs goes to the action registry.
 */
#include "modules/wiring/CameraComponents.h"

#include "modules/camera/CameraActions.h"
#include "modules/camera/CameraBounds3d.h"
#include "modules/camera/CameraBounds3dZoom.h"
#include "modules/camera/CameraInsideVolume3d.h"
#include "modules/wiring/CameraModuleInstaller.h"
#include "platform/fsm/ActionRegistry.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"

namespace modules::wiring {

void RegisterCameraComponents(platform::ComponentRegistry& registry, platform::fsm::ActionRegistry& actions) {
    registry.Register<camera::CameraBounds3d>();
    registry.Register<camera::CameraInsideVolume3d>();
    registry.Register<camera::CameraBounds3dZoom>();
    // Both installers are registered because they differ in kTypeName while sharing
    // InstallBindings and the described fields; a scene that uses either name gets the same
    // binding.
    registry.Register<CameraModuleInstaller>();
    registry.Register<CameraGameInstaller>();
    actions.Register<camera::CenterCameraOnElement>();
    actions.Register<camera::CenterCameraOnPoint>();
    actions.Register<camera::LockCamera>();
    actions.Register<camera::LockCameraOnElement>();
    actions.Register<camera::UnlockCameraFromSceneElement>();
}

}  // namespace modules::wiring
