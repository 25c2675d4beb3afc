#include "core/wiring/DIMessageBusInstaller.h"

#include <memory>

#include "core/messaging/MessageBus.h"
#include "core/messaging/MessageBusController.h"
#include "platform/di/DiContainer.h"

namespace core::messaging {

void DIMessageBusInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindInterfacesAndSelfTo<MessageBus, IMessageBus>().AsSingle().NonLazy();
    container.Bind<IMessageBusGlobalSubscriber>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<MessageBusController>(c.Resolve<IMessageBus>());
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace core::messaging
