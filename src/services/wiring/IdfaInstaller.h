#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace services::wiring {

// Registers the tracking-request call's factory (created at once) and binds IdfaSystem as one instance.
class IdfaInstaller : public platform::Cloneable<IdfaInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "IdfaInstaller";
};

}  // namespace services::wiring
