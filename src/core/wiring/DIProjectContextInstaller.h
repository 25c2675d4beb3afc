#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/di/ContainerHandle.h"
#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace core::wiring {

// Binds a handle to the application-wide container as a single instance (into a scene container). Without
// a given container it binds the root of the container chain it installs into.
class DIProjectContextInstaller : public platform::Cloneable<DIProjectContextInstaller>,
                                  public platform::Installer {
  public:
    platform::ContainerHandle mainProjectContext;

    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "DIProjectContextInstaller";
};

}  // namespace core::wiring
