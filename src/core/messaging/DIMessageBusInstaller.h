#pragma once

#include "platform/di/Installer.h"

namespace core::messaging {

// Binds the local bus (as MessageBus and IMessageBus) and the facade (as IMessageBusGlobalSubscriber),
// both single and created with the container. Belongs on the application container, so that every
// scene reaches the same two buses.
class DIMessageBusInstaller : public platform::Installer {
public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace core::messaging
