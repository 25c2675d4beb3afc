#pragma once

#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace data::wiring {

// Installer of the template building calls: one call factory per building call, each created with the
// container so the call factory knows it from the start.
class DIBuildingServiceInstaller : public platform::Cloneable<DIBuildingServiceInstaller>,
                                   public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "DIBuildingServiceInstaller";
};

}  // namespace data::wiring
