/*
 * Binds the message bus and its controller, both created with the container. The controller's
 * factory asks the container for IMessageBus, so it receives the same single bus as other users.
 * Because of that lookup, the controller does not depend on being created second.
 */
#include "core/wiring/DIMessageBusInstaller.h"

#include <memory>

#include "core/messaging/MessageBus.h"
#include "core/messaging/MessageBusController.h"
#include "platform/di/DiContainer.h"

namespace core::wiring {

void DIMessageBusInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindInterfacesAndSelfTo<messaging::MessageBus, messaging::IMessageBus>().AsSingle().NonLazy();
    container.Bind<messaging::IMessageBusGlobalSubscriber>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<messaging::MessageBusController>(c.Resolve<messaging::IMessageBus>());
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace core::wiring
