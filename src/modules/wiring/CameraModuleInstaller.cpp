/*
 * Takes the camera and zoom set on a scene installer and hands them to the CameraService built on
 * request.
 */
#include "modules/wiring/CameraModuleInstaller.h"

#include <memory>

#include "modules/camera/CameraBounds3d.h"
#include "modules/camera/CameraBounds3dZoom.h"
#include "modules/camera/CameraService.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"

namespace modules::wiring {

void CameraModuleInstaller::InstallBindings(platform::DiContainer& container) {
    // A missing camera is reported but the binding is still made.
    if (!worldCamera) platform::Log::Error("#Camera# CameraModuleInstaller has no world camera to bind");
    // The captures copy both references at install time, so the fields must be filled before this
    // call.
    container.Bind<camera::Primary::ICameraService>()
        .FromMethod([camera = worldCamera, zoom = worldCameraZoom](platform::DiContainer& c) {
            return std::make_shared<camera::CameraService>(camera, zoom,
                                                           c.TryResolve<platform::tween::TweenManager>());
        })
        .AsSingle();
}

}  // namespace modules::wiring
