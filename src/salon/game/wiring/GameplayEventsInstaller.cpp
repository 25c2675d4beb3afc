/*
 * Registers a factory that makes the gameplay events listener when it is first resolved.
 */
#include "salon/game/wiring/GameplayEventsInstaller.h"

#include <memory>

#include "platform/di/DiContainer.h"
#include "salon/game/events/GameplayEventsListener.h"

namespace salon::game::wiring {

void GameplayEventsInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindInterfacesAndSelfTo<events::GameplayEventsListener, rules::IGameplayEventsListener>()
        .FromMethod([](platform::DiContainer& c) {
            // The listener receives the container's handle, so no service has to be bound yet when
            // it is made.
            return std::make_shared<events::GameplayEventsListener>(c.handle());
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
