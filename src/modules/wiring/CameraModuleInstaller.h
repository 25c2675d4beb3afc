#pragma once

#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace modules::camera {
class CameraBounds3d;
class CameraBounds3dZoom;
}  // namespace modules::camera

namespace modules::wiring {

// Scene installer: binds ICameraService to a single CameraService over the scene's bounded camera and
// zoom, which only the service receives.
class CameraModuleInstaller : public platform::Cloneable<CameraModuleInstaller>, public platform::Installer {
  public:
    platform::Ref<camera::CameraBounds3d> worldCamera;
    platform::Ref<camera::CameraBounds3dZoom> worldCameraZoom;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "CameraModuleInstaller";
    template <class V>
    void Describe(V& v) {
        v("worldCamera", worldCamera);
        v("worldCameraZoom", worldCameraZoom);
    }
};

// The game's camera installer: the module's, under a name of its own.
class CameraGameInstaller : public platform::Cloneable<CameraGameInstaller, CameraModuleInstaller> {
  public:
    static constexpr std::string_view kTypeName = "CameraGameInstaller";
};

}  // namespace modules::wiring
