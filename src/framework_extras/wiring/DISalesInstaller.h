#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace framework_extras::wiring {

// Binds the sales system under its interfaces and its own type, with the sales warehouse and the sale
// factory, each as one instance.
class DISalesInstaller : public platform::Cloneable<DISalesInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
    static constexpr std::string_view kTypeName = "DISalesInstaller";
};

}  // namespace framework_extras::wiring
