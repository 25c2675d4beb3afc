/*
 * Connects the zones module to the salon's zones, from scene views and models to controllers,
 * saves and menus. A zone's model and controller come from container factories, and the controller
 * factory wraps the three controller kinds as callbacks. Shared inputs travel in the single
 * records VeskoZoneServices and ReceptionServices, while what the player or a new building sets
 * off goes through the events listener proxy. The zones registry, the city system and the
 * interface partly depend on one another, so several lookups are put off until the moment of use
 * through the container's handle or a weak pointer.
 */
#include "salon/game/wiring/VeskoZonesGameInstaller.h"

#include <memory>

#include "core/audio/ISoundService.h"
#include "core/messaging/IMessageBus.h"
#include "data/save/ISaveService.h"
#include "modules/city/CityController.h"
#include "modules/city/Primary/ICitySystem.h"
#include "modules/city/Secondary/ICityPathfindingSystem.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/zones/Primary/IZonesCreationService.h"
#include "modules/zones/Primary/IZonesHierarchyService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/Secondary/ISlotEventsListener.h"
#include "modules/zones/Secondary/IZoneStaticModelsService.h"
#include "modules/zones/SlotControllerDefaultFactory.h"
#include "modules/zones/ZoneSubControllerFactories.h"
#include "modules/zones/ZoneTimedJobEffectsDefaultService.h"
#include "modules/zones/ZonesCreationDefaultService.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/objects/Component.h"
#include "platform/objects/World.h"
#include "salon/game/city/VeskoCityModel.h"
#include "salon/game/root/IGameScreens.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/game/zones/IZoneMenus.h"
#include "salon/game/zones/VeskoZoneFlashOfferViewsPool.h"
#include "salon/game/zones/VeskoZoneStaticModelsService.h"
#include "salon/game/zones/VeskoZonesEventsListenerProxy.h"
#include "salon/rules/clients/Secondary/IWaitingAreaService.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/jobs/StyleJobDurationProvider.h"
#include "salon/rules/jobs/TimedJobDurationProvider.h"
#include "salon/rules/offers/IFlashOfferSystem.h"
#include "salon/rules/people/IPropPeopleSystem.h"
#include "salon/rules/reception/ReceptionController.h"
#include "salon/rules/vfx/IVfxService.h"
#include "salon/rules/wiring/VeskoZoneControllerFactory.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/VeskoSlotEventsListener.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/rules/zones/VeskoZoneModelFactory.h"
#include "salon/rules/zones/VeskoZonePersistenceService.h"
#include "salon/rules/zones/VeskoZonesHierarchyService.h"
#include "salon/rules/zones/VeskoZonesInSceneService.h"
#include "salon/rules/zones/ZoneTimersSettings.h"
#include "salon/rules/zones/ZonesSystemSaveService.h"
#include "salon/rules/zones/upgrades/UpgradesService.h"
#include "salon/rules/zones/views/VeskoZoneBuildJobViewsPool.h"

namespace salon::game::wiring {

namespace {
using platform::DiContainer;
namespace mz = modules::zones;
using rules::VeskoZoneModel;
using ModelPtr = std::shared_ptr<VeskoZoneModel>;

// A salon zone controller of kind T over the module's and the salon's zone services, read when the zone is
// made: the zones registry exists by then, so the reception's services can reach it.
template <class T, class... Extra>
std::shared_ptr<T> MakeController(DiContainer& c, ModelPtr model, Extra... extra) {
    // The three common services come first and the extras follow in the order given, so a
    // controller kind that needs more must take it after them in its constructor. The services are
    // looked up with TryResolve and may be null.
    return std::make_shared<T>(std::move(model), c.TryResolve<mz::Secondary::IZoneSettings>(),
                               c.TryResolve<mz::ZoneSubControllerFactories>(),
                               c.TryResolve<rules::VeskoZoneServices>(), std::move(extra)...);
}

// The current city record's shampoo bonus; 0 without a loaded salon city.
float CurrentShampooTimeBonus(const std::weak_ptr<modules::city::Primary::ICitySystem>& cities) {
    // Each link may be missing: the city system gone, no city loaded, a model that is not a
    // VeskoCityModel, or a model without its record. Any of these gives 0. With a loaded salon
    // city whose shampooTimeBonus is 0.25, the result is 0.25.
    const auto system = cities.lock();
    const auto city = system ? system->CurrentLoadedCity() : nullptr;
    const auto model = city ? std::dynamic_pointer_cast<city::VeskoCityModel>(city->Model()) : nullptr;
    return model && model->veskoStaticModel ? model->veskoStaticModel->shampooTimeBonus : 0.0f;
}
}  // namespace

// Bindings of the zone ports, in order. The salon's sub-controllers (assigned people, style, flash offer,
// upgrades, reception queues and priority) and the reception's queue conditions are made by their zone
// controllers; their inputs are bound here as VeskoZoneServices and ReceptionServices.
void VeskoZonesGameInstaller::InstallBindings(DiContainer& container) {
    // Unlike the AsSingle bindings below, this factory builds a new model at each Create, from the
    // id and static record the caller passes; the container argument is not needed.
    container.BindFactory<VeskoZoneModel, std::string, std::shared_ptr<const rules::VeskoZoneStaticModel>>()
        .FromMethod(
            [](DiContainer&, std::string id, std::shared_ptr<const rules::VeskoZoneStaticModel> record) {
                return std::make_shared<VeskoZoneModel>(std::move(id), std::move(record));
            });
    // The controller's services are looked up inside the method, at each Create, and not while the
    // bindings are being installed.
    container.BindFactory<rules::VeskoZoneController, ModelPtr>().FromMethod(
        [](DiContainer& c, ModelPtr model) { return MakeController<rules::VeskoZoneController>(c, model); });
    container.BindFactory<rules::ReceptionController, ModelPtr>().FromMethod([](DiContainer& c,
                                                                                ModelPtr model) {
        // The reception is the one kind that gets an extra argument. ReceptionServices is bound as
        // a single further down, so all receptions made here share one record.
        return MakeController<rules::ReceptionController>(c, model, c.TryResolve<rules::ReceptionServices>());
    });
    container.BindFactory<rules::UpgradeableZoneController, ModelPtr>().FromMethod(
        [](DiContainer& c, ModelPtr model) {
            return MakeController<rules::UpgradeableZoneController>(c, model);
        });
    container.Bind<mz::Secondary::IZoneControllerFactory>()
        .FromMethod([](DiContainer& c) {
            // The three factories are resolved once and kept by the callbacks below, which share
            // their ownership. Each callback still makes a fresh controller per call. The
            // callbacks are told apart only by position, so keep the order plain, upgradeable,
            // reception.
            const auto plain = c.Resolve<platform::Factory<rules::VeskoZoneController(ModelPtr)>>();
            const auto upgradeable =
                c.Resolve<platform::Factory<rules::UpgradeableZoneController(ModelPtr)>>();
            const auto reception = c.Resolve<platform::Factory<rules::ReceptionController(ModelPtr)>>();
            return std::make_shared<rules::VeskoZoneControllerFactory>(
                [plain](ModelPtr m) { return plain->Create(std::move(m)); },
                [upgradeable](ModelPtr m) { return upgradeable->Create(std::move(m)); },
                [reception](ModelPtr m) { return reception->Create(std::move(m)); });
        })
        .AsSingle();
    container.Bind<mz::Secondary::IZoneModelFactory>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<rules::VeskoZoneModelFactory>(
                c.TryResolve<mz::Secondary::IZoneStaticModelsService>());
        })
        .AsSingle();
    container.Bind<mz::Secondary::IZoneStaticModelsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<zones::VeskoZoneStaticModelsService>(
                c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    container.Bind<mz::Secondary::ISlotEventsListener>().To<rules::VeskoSlotEventsListener>().AsSingle();
    // The module asks for the first interface and salon code for the second; binding both with the
    // class itself makes them reach one and the same proxy.
    container
        .BindInterfacesAndSelfTo<zones::VeskoZonesEventsListenerProxy,
                                 mz::Secondary::IZonesEventsListenerProxy,
                                 rules::Secondary::IVeskoZonesEventsListenerProxy>()
        .FromMethod([](DiContainer& c) {
            // The services up to the reception are looked up once, when the proxy is made, and may
            // be null. The callbacks further down look theirs up at each call.
            zones::VeskoZonesEventsListenerProxyServices services;
            services.pathfinding = c.TryResolve<modules::city::Secondary::ICityPathfindingSystem>();
            services.vfx = c.TryResolve<rules::IVfxService>();
            services.save = c.TryResolve<data::save::ISaveService>();
            services.gameplayEvents = c.TryResolve<rules::IGameplayEventsListener>();
            services.flashOffers = c.TryResolve<rules::IFlashOfferSystem>();
            services.zonesSystem = c.TryResolve<mz::Primary::IZonesSystem>();
            services.propPeople = c.TryResolve<rules::IPropPeopleSystem>();
            services.zonesSave = c.TryResolve<rules::Secondary::IZonesSystemSaveService>();
            services.statistics = c.TryResolve<statistics::VeskoStatisticsService>();
            services.sounds = c.TryResolve<core::audio::ISoundService>();
            services.reception = c.TryResolve<time::ReceptionService>();
            // Looked up when a chair is built: the city system is made over the zones registry.
            services.recountEmployeeCapacity = [handle = c.handle()] {
                // The handle may yield no container once the scene's container is gone, so it is
                // tested before use, here and in the two menu callbacks.
                const auto owner = handle.Get();
                const auto cities =
                    owner ? owner->TryResolve<modules::city::Primary::ICitySystem>() : nullptr;
                // With no city system, no loaded city or a model of another kind, the recount is
                // skipped without a message.
                const auto city = cities ? cities->CurrentLoadedCity() : nullptr;
                if (const auto model =
                        city ? std::dynamic_pointer_cast<city::VeskoCityModel>(city->Model()) : nullptr)
                    model->UpdateEmployeeCapacity();
            };
            // The UI system is bound by the interface's installer, after this one: looked up at each tap.
            services.showUpgradesMenu = [handle = c.handle()](rules::UpgradeableZoneController& zone) {
                const auto owner = handle.Get();
                // The menus come as a Ref and not as a shared pointer, so this callback holds no
                // ownership of them. The raw pointer taken from it is used at once and not kept;
                // without one the tap only leaves a warning in the log.
                const auto menus =
                    owner ? owner->TryResolveRef<zones::IZoneMenus>() : platform::Ref<zones::IZoneMenus>();
                if (auto* live = menus.Get())
                    live->ShowUpgradesMenu(zone);
                else
                    platform::Log::Warning("#Zones# No interface to open the upgrades menu of zone " +
                                           zone.model()->id);
            };
            services.showFurnitureStyleMenu = [handle = c.handle()](rules::VeskoZoneController& zone,
                                                                    bool showBanner) {
                const auto owner = handle.Get();
                // Here the screens come as a shared pointer, which keeps them alive until the menu
                // call returns.
                const auto screens = owner ? owner->TryResolve<IFurnitureStyleScreens>() : nullptr;
                if (!screens) {
                    platform::Log::Warning("#Zones# No interface to open the furniture style menu of zone " +
                                           zone.model()->id);
                    return;
                }
                // Only the banner choice is set; the other options keep their defaults.
                FurnitureStyleMenuOptions options;
                options.showBanner = showBanner;
                screens->ShowFurnitureStyleMenu(zone, std::move(options));
            };
            return std::make_shared<zones::VeskoZonesEventsListenerProxy>(std::move(services));
        })
        .AsSingle();
    // The template and its parent are copied into the method at install time, so the pool, made
    // later, does not read the installer's fields again. The flash offer pool at the end is bound
    // the same way.
    container.Bind<mz::Secondary::IZoneBuildJobViewsPool>()
        .FromMethod([blueprint = buildJobViewBlueprint, parent = buildJobViewsContainer](DiContainer& c) {
            return std::make_shared<rules::VeskoZoneBuildJobViewsPool>(blueprint, parent, c.handle());
        })
        .AsSingle();
    // One record serves all the controllers made through MakeController. Its ports are read a
    // single time, when the record is first asked for, so a service bound after that would not
    // show up in it.
    container.Bind<rules::VeskoZoneServices>()
        .FromMethod([](DiContainer& c) {
            auto services = std::make_shared<rules::VeskoZoneServices>();
            services->flashOfferViewsPool = c.TryResolve<rules::Secondary::IZoneFlashOfferViewsPool>();
            services->upgradesService = c.TryResolve<rules::UpgradesService>();
            services->upgradesListener = c.TryResolve<rules::Secondary::IUpgradesEventsListenerProxy>();
            return services;
        })
        .AsSingle();
    container.Bind<rules::ReceptionServices>()
        .FromMethod([](DiContainer& c) {
            auto services = std::make_shared<rules::ReceptionServices>();
            services->messageBus = c.TryResolve<core::messaging::IMessageBus>();
            services->zonesSystem = c.TryResolve<mz::Primary::IZonesSystem>();
            services->waitingAreaService = c.TryResolve<rules::Secondary::IWaitingAreaService>();
            services->employeesSystem = c.TryResolve<rules::IEmployeesSystem>();
            // The timers are copied by value into the record. When none are bound, timerSettings
            // stays as ReceptionServices itself initialises it.
            if (const auto timers = c.TryResolve<rules::ZoneTimersSettings>())
                services->timerSettings = *timers;
            return services;
        })
        .AsSingle();
    // Joins the zones registry with the persistence service bound just below; the proxy above
    // takes this save service as its zonesSave port.
    container.Bind<rules::Secondary::IZonesSystemSaveService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<rules::ZonesSystemSaveService>(
                c.TryResolve<mz::Primary::IZonesSystem>(),
                c.TryResolve<rules::VeskoZonePersistenceService>());
        })
        .AsSingle();
    // Bound with no method, so the container constructs this one itself.
    container.Bind<rules::VeskoZonePersistenceService>().AsSingle();
    container.Bind<mz::Primary::IZonesHierarchyService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<rules::VeskoZonesHierarchyService>(
                c.TryResolve<mz::Primary::IZonesSystem>());
        })
        .AsSingle();
    container.Bind<mz::Primary::IZonesCreationService>()
        .FromMethod([](DiContainer& c) {
            // Scene views are injected through this container before they are initialised.
            auto inject = [handle = c.handle()](const platform::Ref<mz::Secondary::IZoneView>& view) {
                const auto owner = handle.Get();
                // IZoneView is not itself a component type, so the cast finds the component behind
                // the view. A null view, or one that is no component, gives null and is left
                // without injection, as is any view once the container is gone.
                if (auto* component = dynamic_cast<platform::Component*>(view.Get()); owner && component)
                    owner->Inject(component);
            };
            // The registry and the scene lookup are asked for with Resolve, as the creation
            // service works on both; the callback is passed along for it to apply to the views.
            return std::make_shared<mz::ZonesCreationDefaultService>(
                c.Resolve<mz::Primary::IZonesSystem>(), c.Resolve<mz::Secondary::IZonesInSceneService>(),
                inject);
        })
        .AsSingle();
    container.Bind<mz::Secondary::IZonesInSceneService>()
        .FromMethod([](DiContainer& c) -> std::shared_ptr<mz::Secondary::IZonesInSceneService> {
            const auto world = c.TryResolve<platform::World>();
            // The world is dereferenced below, so without one the method logs an error and returns
            // null instead of a service.
            if (!world) {
                platform::Log::Error("#Zones# The container has no engine world; no zone views are found");
                return nullptr;
            }
            return std::make_shared<rules::VeskoZonesInSceneService>(*world);
        })
        .AsSingle();
    // The slot controllers report to the listener bound above as ISlotEventsListener, and this
    // lookup is where the two meet.
    container.Bind<mz::Secondary::ISlotControllerFactory>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<mz::SlotControllerDefaultFactory>(
                c.TryResolve<mz::Secondary::ISlotEventsListener>());
        })
        .AsSingle();
    container.Bind<mz::Secondary::IZoneTimedJobEffectsService>()
        .To<mz::ZoneTimedJobEffectsDefaultService>()
        .AsSingle();
    container.Bind<mz::Secondary::ITimedJobDurationProvider>()
        .FromMethod([](DiContainer& c) {
            // The provider gets its own copy of the timers, or default ones when none are bound.
            // Its second argument is bound just after this; asking for it here makes the container
            // build that provider first.
            const auto timers = c.TryResolve<rules::ZoneTimersSettings>();
            return std::make_shared<rules::TimedJobDurationProvider>(
                timers ? *timers : rules::ZoneTimersSettings{},
                c.TryResolve<rules::IStyleJobDurationProvider>());
        })
        .AsSingle();
    container.Bind<rules::IStyleJobDurationProvider>()
        .FromMethod([](DiContainer& c) {
            // Held weakly so that the duration provider does not keep the city system alive. Once
            // that system is gone, the callback below gives a bonus of 0.
            const std::weak_ptr<modules::city::Primary::ICitySystem> cities =
                c.TryResolve<modules::city::Primary::ICitySystem>();
            // The shampoo bonus is passed as a callback and not as a number, because the provider
            // is a single that outlasts one city: after another city is loaded, the next call
            // reads that city's bonus.
            return std::make_shared<rules::StyleJobDurationProvider>(
                c.TryResolve<rules::IBonusService>(), c.TryResolve<modules::people::Primary::IPeopleSystem>(),
                [cities] { return CurrentShampooTimeBonus(cities); });
        })
        .AsSingle();
    container.Bind<rules::Secondary::IZoneFlashOfferViewsPool>()
        .FromMethod(
            [blueprint = zoneFlashOfferViewBlueprint, parent = zoneFlashOfferViewsContainer](DiContainer& c) {
                return std::make_shared<zones::VeskoZoneFlashOfferViewsPool>(blueprint, parent, c.handle());
            })
        .AsSingle();
}

}  // namespace salon::game::wiring
