#pragma once

#include <string>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace services::purchases {

// Binds GachaSpinSystem as one instance of its own type.
class DIGachaInstaller : public platform::Cloneable<DIGachaInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    [[nodiscard]] std::string TypeName() const override { return "DIGachaInstaller"; }
};

}  // namespace services::purchases
