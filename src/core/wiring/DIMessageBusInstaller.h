#pragma once

#include <string>
#include <string_view>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"

namespace core::wiring {

// Binds the local bus (as MessageBus and IMessageBus) and the facade (as IMessageBusGlobalSubscriber),
// both single and created with the container. Belongs on the application container, so that every
// scene reaches the same two buses. A component, so that a scene's context can list it.
class DIMessageBusInstaller : public platform::Cloneable<DIMessageBusInstaller>, public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;

    static constexpr std::string_view kTypeName = "DIMessageBusInstaller";
};

}  // namespace core::wiring
