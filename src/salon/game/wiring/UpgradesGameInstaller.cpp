/*
 * Supplies the upgrade rules with their ports and binds the service that works over them.
 * UpgradesService draws on the upgrade records, the currency and the requisites check, all
 * resolved when it is first built. What follows from an upgrade goes through a separate listener
 * proxy, which reaches the spawner and the zone menus by late lookup because they are bound
 * afterwards.
 */
#include "salon/game/wiring/UpgradesGameInstaller.h"

#include <memory>

#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "platform/di/DiContainer.h"
#include "salon/game/city/PeopleSpawnService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/upgrades/UpgradeRequisitesService.h"
#include "salon/game/upgrades/UpgradesEventsListenerProxy.h"
#include "salon/game/upgrades/UpgradesStaticModelsService.h"
#include "salon/game/zones/IZoneMenus.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/zones/upgrades/UpgradesService.h"

namespace salon::game::wiring {

void UpgradesGameInstaller::InstallBindings(platform::DiContainer& container) {
    using platform::DiContainer;
    namespace rs = rules::Secondary;
    container.Bind<rs::IUpgradesStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            // The game data is looked up once, when the records service is built, and may be null
            // if none is bound.
            return std::make_shared<upgrades::UpgradesStaticModelsService>(
                c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    container.Bind<rs::IUpgradesEventsListenerProxy>()
        .FromMethod([](DiContainer& c) {
            upgrades::UpgradesEventsListenerProxy::Ports ports;
            // The gameplay events and the statistics are taken here once and kept. If either is
            // unbound at this point, binding it later does not reach the proxy.
            ports.gameplayEvents = c.TryResolve<rules::IGameplayEventsListener>();
            ports.statistics = c.TryResolve<statistics::VeskoStatisticsService>();
            // The spawner comes with the city, after the zones that hold the upgrades: looked up at each
            // call.
            ports.updateSpawnRate = city::PeopleSpawnService::SpawnRateHook(c.handle());
            // The interface is bound by its own installer, after this one: looked up at each call.
            ports.refreshUpgradeableWidget = [handle = c.handle()] {
                const auto owner = handle.Get();
                // Both branches must have the same type, so the case without a container spells
                // out an empty reference instead of nullptr. It then fails the check below like
                // unbound menus do, and no marker is refreshed.
                const auto menus =
                    owner ? owner->TryResolveRef<zones::IZoneMenus>() : platform::Ref<zones::IZoneMenus>();
                if (auto* live = menus.Get()) live->RefreshUpgradeMarkers();
            };
            return std::make_shared<upgrades::UpgradesEventsListenerProxy>(std::move(ports));
        })
        .AsSingle();
    container.Bind<rs::IUpgradeRequisitesService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<upgrades::UpgradeRequisitesService>(
                c.TryResolve<modules::statistics::Primary::IStatisticsSystem>());
        })
        .AsSingle();
    container.Bind<rules::UpgradesService>()
        .FromMethod([](DiContainer& c) {
            // The arguments go by position: records, currency, requisites. The listener proxy is
            // not among them and has to be resolved by whoever reports upgrade events.
            return std::make_shared<rules::UpgradesService>(c.TryResolve<rs::IUpgradesStaticModelsService>(),
                                                            c.TryResolve<rules::ICurrencyService>(),
                                                            c.TryResolve<rs::IUpgradeRequisitesService>());
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
