/*
 * Tells the dependency container how to build the zone services of the game scene. Each binding
 * pairs a port with either a factory lambda or a concrete type, and is closed with AsSingle. The
 * lambdas fetch their arguments with TryResolve when they run, so the bindings form chains: static
 * models feed the model factory, the slot listener feeds the slot factory, and the save service
 * feeds the events proxy. Several of the requested types, IZonesSystem among them, are not bound
 * in this method and have to come from other bindings in the same container.
 */
#include "salon/game/zones/VeskoZonesGameInstaller.h"

#include <memory>

#include "core/audio/ISoundService.h"
#include "data/save/ISaveService.h"
#include "modules/city/Secondary/ICityPathfindingSystem.h"
#include "modules/people/Primary/IPeopleSystem.h"
#include "modules/zones/Primary/IZonesHierarchyService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "modules/zones/Secondary/ISlotEventsListener.h"
#include "modules/zones/Secondary/IZoneStaticModelsService.h"
#include "modules/zones/SlotControllerDefaultFactory.h"
#include "modules/zones/ZoneTimedJobEffectsDefaultService.h"
#include "platform/di/DiContainer.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/game/zones/VeskoZoneFlashOfferViewsPool.h"
#include "salon/game/zones/VeskoZoneStaticModelsService.h"
#include "salon/game/zones/VeskoZonesEventsListenerProxy.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/offers/IFlashOfferSystem.h"
#include "salon/rules/people/IPropPeopleSystem.h"
#include "salon/rules/vfx/IVfxService.h"
#include "salon/rules/zones/VeskoSlotEventsListener.h"
#include "salon/rules/zones/VeskoZoneModelFactory.h"
#include "salon/rules/zones/VeskoZonePersistenceService.h"
#include "salon/rules/zones/VeskoZonesHierarchyService.h"
#include "salon/rules/zones/ZonesSystemSaveService.h"
#include "salon/rules/zones/jobs/StyleJobDurationProvider.h"
#include "salon/rules/zones/views/VeskoZoneBuildJobViewsPool.h"

namespace salon::game::zones {

// Bindings of the zone ports, in order. Not bound yet (marked, each lands with its own change):
//   factories of VeskoZoneModel, VeskoZoneController, ReceptionController, UpgradeableZoneController
//   IZoneControllerFactory -> VeskoZoneControllerFactory
//   factory ReceptionController -> IZoneQueueConditionsController (ZoneQueueSubController)
//   sub-controller factories (assigned people, style, flash offer, upgrades, reception priority)
//   IZonesCreationService -> ZonesCreationDefaultService, IZonesInSceneService -> VeskoZonesInSceneService
//   ISlotControllerFactory -> SlotControllerDefaultFactory
//   IZoneTimedJobEffectsService -> ZoneTimedJobEffectsDefaultService
//   ITimedJobDurationProvider -> TimedJobDurationProvider, IStyleJobDurationProvider ->
//   StyleJobDurationProvider flash-offer views template and container, IZoneFlashOfferViewsPool ->
//   VeskoZoneFlashOfferViewsPool
void VeskoZonesGameInstaller::InstallBindings(platform::DiContainer& container) {
    // Bindings may name types that are bound further down: the events proxy asks for
    // IZonesSystemSaveService, whose own binding comes later. That works as long as the factories
    // run after this method has returned, so do not resolve a zone service in the middle of it.
    container.Bind<modules::zones::Secondary::IZoneStaticModelsService>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<VeskoZoneStaticModelsService>(c.TryResolve<VeskoGameStaticModel>());
        })
        .AsSingle();
    // Second link of the static model chain: the factory asks for the port bound just above, not
    // for VeskoZoneStaticModelsService itself. Binding another implementation to that port
    // therefore changes what the zone models are built from without an edit here.
    container.Bind<modules::zones::Secondary::IZoneModelFactory>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<rules::VeskoZoneModelFactory>(
                c.TryResolve<modules::zones::Secondary::IZoneStaticModelsService>());
        })
        .AsSingle();
    // No lambda here: To names the concrete class and leaves its construction to the container.
    // The slot controller factory below picks this listener up through the interface.
    container.Bind<modules::zones::Secondary::ISlotEventsListener>()
        .To<rules::VeskoSlotEventsListener>()
        .AsSingle();
    // One binding covers the class and both of its interfaces. The module reports zone taps and
    // builds through the first, while the salon rules use the second for their own events, and
    // both are meant to reach one proxy. Splitting this into separate AsSingle bindings could give
    // each interface a proxy of its own.
    container
        .BindInterfacesAndSelfTo<VeskoZonesEventsListenerProxy,
                                 modules::zones::Secondary::IZonesEventsListenerProxy,
                                 rules::Secondary::IVeskoZonesEventsListenerProxy>()
        .FromMethod([](platform::DiContainer& c) {
            VeskoZonesEventsListenerProxyServices services;
            // Results are stored unchecked because the proxy accepts a missing service and skips
            // the step that needs it. A forgotten binding thus shows up as a step that silently
            // does not happen, not as a failure at this point.
            services.pathfinding = c.TryResolve<modules::city::Secondary::ICityPathfindingSystem>();
            services.vfx = c.TryResolve<rules::IVfxService>();
            services.save = c.TryResolve<data::save::ISaveService>();
            services.gameplayEvents = c.TryResolve<rules::IGameplayEventsListener>();
            services.flashOffers = c.TryResolve<rules::IFlashOfferSystem>();
            services.zonesSystem = c.TryResolve<modules::zones::Primary::IZonesSystem>();
            services.propPeople = c.TryResolve<rules::IPropPeopleSystem>();
            // Starts a longer chain: the save service asks in turn for IZonesSystem and
            // VeskoZonePersistenceService. None of these may ask for the proxy while being
            // constructed, or the resolution would go round in a circle.
            services.zonesSave = c.TryResolve<rules::Secondary::IZonesSystemSaveService>();
            services.statistics = c.TryResolve<statistics::VeskoStatisticsService>();
            services.sounds = c.TryResolve<core::audio::ISoundService>();
            services.reception = c.TryResolve<time::ReceptionService>();
            // The struct is moved because its shared pointers are not needed here again; the proxy
            // then holds its own share in each service.
            return std::make_shared<VeskoZonesEventsListenerProxy>(std::move(services));
        })
        .AsSingle();
    // The init captures copy the blueprint and the parent container while InstallBindings runs.
    // The lambda does not capture the installer, so it can run later without touching it, but a
    // new value assigned to either name afterwards does not reach the pool.
    container.Bind<modules::zones::Secondary::IZoneBuildJobViewsPool>()
        .FromMethod(
            [blueprint = buildJobViewBlueprint, parent = buildJobViewsContainer](platform::DiContainer& c) {
                // The pool receives a handle in place of the container reference.
                // ClientActorController uses the same kind of handle: it calls Get() when the
                // container is needed and copes with getting none.
                return std::make_shared<rules::VeskoZoneBuildJobViewsPool>(blueprint, parent, c.handle());
            })
        .AsSingle();
    container.Bind<rules::Secondary::IZonesSystemSaveService>()
        .FromMethod([](platform::DiContainer& c) {
            // C++ leaves the order of these two TryResolve calls open, so neither may rely on the
            // other having run first.
            return std::make_shared<rules::ZonesSystemSaveService>(
                c.TryResolve<modules::zones::Primary::IZonesSystem>(),
                c.TryResolve<rules::VeskoZonePersistenceService>());
        })
        .AsSingle();
    // Bound under its own type, with no interface, because the save service factory above asks for
    // exactly this class.
    container.Bind<rules::VeskoZonePersistenceService>().AsSingle();
    container.Bind<modules::zones::Primary::IZonesHierarchyService>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<rules::VeskoZonesHierarchyService>(
                c.TryResolve<modules::zones::Primary::IZonesSystem>());
        })
        .AsSingle();
    // Takes the listener through ISlotEventsListener, so slot controllers report to whatever that
    // port is bound to, at present VeskoSlotEventsListener.
    container.Bind<modules::zones::Secondary::ISlotControllerFactory>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<modules::zones::SlotControllerDefaultFactory>(
                c.TryResolve<modules::zones::Secondary::ISlotEventsListener>());
        })
        .AsSingle();
    container.Bind<modules::zones::Secondary::IZoneTimedJobEffectsService>()
        .To<modules::zones::ZoneTimedJobEffectsDefaultService>()
        .AsSingle();
    container.Bind<rules::IStyleJobDurationProvider>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<rules::StyleJobDurationProvider>(
                c.TryResolve<rules::IBonusService>(), c.TryResolve<modules::people::Primary::IPeopleSystem>(),
                nullptr);
        })
        .AsSingle();
    // Same pattern as the build job views: blueprint and parent are copied at install time, and
    // the container is passed on as a handle.
    container.Bind<rules::Secondary::IZoneFlashOfferViewsPool>()
        .FromMethod([blueprint = zoneFlashOfferViewBlueprint,
                     parent = zoneFlashOfferViewsContainer](platform::DiContainer& c) {
            return std::make_shared<VeskoZoneFlashOfferViewsPool>(blueprint, parent, c.handle());
        })
        .AsSingle();
}

}  // namespace salon::game::zones
