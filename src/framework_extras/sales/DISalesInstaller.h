#pragma once

#include <string>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace framework_extras::sales {

// Binds the sales system under its interfaces and its own type, with the sales warehouse and the sale
// factory, each as one instance.
class DISalesInstaller : public platform::Cloneable<DISalesInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    [[nodiscard]] std::string TypeName() const override { return "DISalesInstaller"; }
};

}  // namespace framework_extras::sales
