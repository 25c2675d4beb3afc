/*
 * Wires the video boosters: InstallBindings registers single instances, partly by type and partly
 * through factories, and Services gathers what the booster controllers work with. Some
 * dependencies are resolved while an object is being built; others are wrapped by Later and
 * resolved at each use, so that objects which refer to each other can still be built. The
 * controller factory receives a function around Services instead of a finished set, so the set is
 * looked up when that function is called. The "VideoBoosters" id ties the task runner's binding to
 * its lookup in Services.
 */
#include "salon/game/wiring/VideoBoosterGameInstaller.h"

#include <memory>
#include <optional>

#include "core/analytics_events/IAnalyticsProvider.h"
#include "data/server/CallFactory.h"
#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "platform/di/DiContainer.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/routines/TaskRunner.h"
#include "platform/values/Random.h"
#include "salon/game/boosters/IBoosterScreens.h"
#include "salon/game/boosters/VeskoBoosterAnalyticsService.h"
#include "salon/game/boosters/VeskoVideoBoosterService.h"
#include "salon/game/boosters/VideoBoosterControllerFactory.h"
#include "salon/game/boosters/VideoBoosterEventsListener.h"
#include "salon/game/boosters/VideoBoosterModelFactory.h"
#include "salon/game/boosters/VideoBoosterStaticModelsService.h"
#include "salon/game/boosters/VideoBoosterViewProvider.h"
#include "salon/game/boosters/VipGemsServer.h"
#include "salon/game/city/PeopleSpawnService.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/root/IBlockingPopups.h"
#include "salon/game/root/IResourcesEffectsService.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/economy/boosting/IBoostingSystem.h"
#include "salon/rules/economy/multipliers/IProfitsMultiplierSystem.h"
#include "salon/rules/economy/summary/IFinancialSummaryService.h"
#include "salon/rules/offers/boosters/IVideoBoosterSystem.h"

namespace salon::game::wiring {

namespace {

using platform::ContainerHandle;
using platform::DiContainer;
namespace rs = rules::Secondary;

// A lookup made when it is used, for what is bound later or holds this side.
template <class T>
std::function<std::shared_ptr<T>()> Later(ContainerHandle handle) {
    // Captures the handle and not the container, so the function may outlive the container; once
    // the handle yields none, the result is null. Nothing is cached, so callers must check the
    // result at each call.
    return [handle]() -> std::shared_ptr<T> {
        const auto container = handle.Get();
        return container ? container->TryResolve<T>() : nullptr;
    };
}

// Fills the set with whatever the container yields. No lookup is checked here, so users of the set
// must expect null members.
boosters::VideoBoosterServices Services(DiContainer& c) {
    boosters::VideoBoosterServices s;
    s.eventsListener = c.TryResolve<rs::IVideoBoosterEventsListener>();
    s.financialSummary = c.TryResolve<rules::IFinancialSummaryService>();
    s.currency = c.TryResolve<rules::ICurrencyService>();
    s.clientsSystem = c.TryResolve<rules::IClientsSystem>();
    s.profitsMultipliers = c.TryResolve<rules::IProfitsMultiplierSystem>();
    s.boostingSystem = c.TryResolve<rules::IBoostingSystem>();
    s.vipGems = c.TryResolve<boosters::IVipGemsServer>();
    // Must use the same id as the WithId binding in InstallBindings, or the lookup asks for a
    // different runner.
    s.tasks = c.TryResolve<platform::TaskRunner>("VideoBoosters");
    // The city system is resolved once and held by the lambda, while the loaded city and its model
    // are read at each call, so a change of city shows in the next answer. Without a city system,
    // a loaded city or a VeskoCityModel the answer is nullopt, which callers can tell from a real
    // capacity of 0.
    s.employeeCapacity = [cities =
                              c.TryResolve<modules::city::Primary::ICitySystem>()]() -> std::optional<int> {
        const auto city = cities ? cities->CurrentLoadedCity() : nullptr;
        const auto model = city ? std::dynamic_pointer_cast<city::VeskoCityModel>(city->Model()) : nullptr;
        if (!model) return std::nullopt;
        return model->TotalEmployeeCapacity();
    };
    // When no spawner is found at the time of the call, no client is spawned and the caller gets
    // no sign of it.
    s.spawnClient = [spawner = Later<city::PeopleSpawnService>(c.handle())] {
        if (const auto live = spawner()) live->SpawnNewClient();
    };
    s.popups = Later<IBlockingPopups>(c.handle());
    s.screens = Later<boosters::IBoosterScreens>(c.handle());
    // The reference is resolved once, while the set is built, and only its target is read at each
    // call, unlike the Later lookups above, which go back to the container.
    s.effects = [effects = c.TryResolveRef<root::IResourcesEffectsService>()] { return effects.Get(); };
    return s;
}

}  // namespace

// The analytics and the video booster service are bound under their concrete types, because the
// events listener's ports look them up by those types.
void VideoBoosterGameInstaller::InstallBindings(DiContainer& container) {
    container.Bind<rs::IVideoBoosterViewProvider>().To<boosters::VideoBoosterViewProvider>().AsSingle();
    container.Bind<rs::IVideoBoosterStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<boosters::VideoBoosterStaticModelsService>(
                c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    container.Bind<rs::IVideoBoosterModelFactory>().To<boosters::VideoBoosterModelFactory>().AsSingle();
    container.Bind<rs::IVideoBoosterEventsListener>()
        .FromMethod([](DiContainer& c) {
            boosters::VideoBoosterEventsListener::Ports ports;
            // The booster service resolves the booster system while it is being built. Deferring
            // both keeps the listener's own construction from starting that chain, which would
            // lead back here if the system asks for its listener.
            ports.screens = Later<boosters::IBoosterScreens>(c.handle());
            ports.boosterService = Later<boosters::VeskoVideoBoosterService>(c.handle());
            ports.boosterSystem = Later<rules::IVideoBoosterSystem>(c.handle());
            // Resolved at once, since the factory of the analytics service below asks for the
            // analytics provider alone.
            ports.analytics = c.TryResolve<boosters::VeskoBoosterAnalyticsService>();
            return std::make_shared<boosters::VideoBoosterEventsListener>(std::move(ports));
        })
        .AsSingle();
    container.Bind<rs::IVideoBoosterControllerFactory>()
        .FromMethod([](DiContainer& c) {
            // Runs Services afresh at each call, against the container as it is then. When the
            // container is gone, the controllers get a default-constructed set.
            return std::make_shared<boosters::VideoBoosterControllerFactory>([handle = c.handle()] {
                const auto live = handle.Get();
                return live ? Services(*live) : boosters::VideoBoosterServices{};
            });
        })
        .AsSingle();
    container.Bind<boosters::VeskoBoosterAnalyticsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<boosters::VeskoBoosterAnalyticsService>(
                c.TryResolve<core::analytics_events::IAnalyticsProvider>());
        })
        .AsSingle();
    container.Bind<boosters::VeskoVideoBoosterService>()
        .FromMethod([](DiContainer& c) {
            // The static models come through their port, so this service works with the same
            // single instance as other users of that port.
            return std::make_shared<boosters::VeskoVideoBoosterService>(
                c.TryResolve<rules::IVideoBoosterSystem>(),
                c.TryResolve<rs::IVideoBoosterStaticModelsService>(), c.TryResolve<platform::Random>());
        })
        .AsSingle();
    container.Bind<boosters::IVipGemsServer>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<boosters::VipGemsServer>(c.TryResolve<data::server::CallFactory>());
        })
        .AsSingle();
    // The extra clients of the more-clients booster arrive on the engine's routines.
    container.Bind<platform::TaskRunner>()
        .WithId("VideoBoosters")
        .FromMethod([](DiContainer& c) -> std::shared_ptr<platform::TaskRunner> {
            // Without a scheduler there is no runner, and the tasks member filled in by Services
            // is null as well.
            const auto routines = c.TryResolve<platform::RoutineScheduler>();
            return routines ? std::make_shared<platform::TaskRunner>(*routines, "VideoBoosters") : nullptr;
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
