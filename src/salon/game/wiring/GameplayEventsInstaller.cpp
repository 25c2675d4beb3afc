#include "salon/game/wiring/GameplayEventsInstaller.h"

#include <memory>

#include "core/ui/UISystem.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/tutorials/Primary/ITutorialsService.h"
#include "platform/di/DiContainer.h"
#include "salon/game/events/GameplayEventsListener.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/offers/IFlashOfferSystem.h"

namespace salon::game::events {

void GameplayEventsInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindInterfacesAndSelfTo<GameplayEventsListener, rules::IGameplayEventsListener>()
        .FromMethod([](platform::DiContainer& c) {
            GameplayEventsListener::Ports ports;
            ports.clients = c.TryResolve<rules::IClientsSystem>();
            ports.employees = c.TryResolve<rules::IEmployeesSystem>();
            ports.tutorials = c.TryResolve<modules::tutorials::Primary::ITutorialsService>();
            ports.cities = c.TryResolve<modules::city::Primary::ICitySystem>();
            ports.flashOffers = c.TryResolve<rules::IFlashOfferSystem>();
            ports.uiSystem = c.TryResolveRef<core::ui::UISystem>();
            return std::make_shared<GameplayEventsListener>(std::move(ports));
        })
        .AsSingle();
}

}  // namespace salon::game::events
