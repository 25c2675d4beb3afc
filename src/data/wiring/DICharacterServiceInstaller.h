#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace data::wiring {

// Installer of the template character feature: binds the evolve call to itself (a new call per request)
// and its call factory, created with the container so the call factory knows it.
class DICharacterServiceInstaller : public platform::Cloneable<DICharacterServiceInstaller>,
                                    public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "DICharacterServiceInstaller";
};

}  // namespace data::wiring
