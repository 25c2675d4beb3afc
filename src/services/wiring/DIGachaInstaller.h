#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace services::wiring {

// Binds GachaSpinSystem as one instance of its own type.
class DIGachaInstaller : public platform::Cloneable<DIGachaInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DIGachaInstaller";
};

}  // namespace services::wiring
