/*
 * Wires the game clock, the schedules and the reception into the container through three
 * installers. The objects are built on resolution, and the chain runs from ITimeService to its
 * events listener, on to IScheduleService with its own listener, and from there to
 * ReceptionService. Services that read the clock themselves are reached through a container handle
 * at call time, because resolving them inside this chain would ask for the clock while it is still
 * being built. The lookups written here through a handle treat a vanished container like an absent
 * service.
 */
#include "salon/game/wiring/TimeGameInstallers.h"

#include "core/ui/UISystem.h"
#include "data/server/ICallGeoIp.h"
#include "data/server/ServerTimeController.h"
#include "modules/schedule/ScheduleService.h"
#include "modules/time/TimeService.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/ShaderGlobals.h"
#include "salon/game/city/PeopleSpawnService.h"
#include "salon/game/root/GameSystem.h"
#include "salon/game/root/VeskoGameStaticModel.h"
#include "salon/game/time/ClientsSystemMachines.h"
#include "salon/game/time/PropPeopleCues.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/game/time/ServerTimeService.h"
#include "salon/game/time/TimeEventsListener.h"
#include "salon/game/time/VeskoScheduleEventsListener.h"
#include "salon/game/time/VeskoScheduleStaticModelsService.h"
#include "salon/game/time/VeskoScheduleTypeConverter.h"
#include "salon/game/tutorials/VeskoTutorialsHelper.h"
#include "salon/rules/clients/Primary/IClientsSystem.h"
#include "salon/rules/clients/Secondary/IWaitingAreaService.h"
#include "salon/rules/economy/boosting/IBoostingSystem.h"
#include "salon/rules/people/IPropPeopleSystem.h"

namespace salon::game::wiring {

namespace {

using platform::DiContainer;
namespace mt = modules::time;
namespace ms = modules::schedule;

// The game root's gameplay flag, read at every event; false without a root.
std::function<bool()> GameplayRunning(DiContainer& c) {
    // The root is looked up once, when the listener that takes this callback is built. An empty
    // result is captured too, so the flag then stays false even if a root is bound later.
    return [root = c.TryResolve<root::GameSystem>()] { return root && root->IsGameplayRunning; };
}

}  // namespace

void TimeGameInstaller::InstallBindings(DiContainer& container) {
    container.Bind<mt::Secondary::IServerTimeService>()
        .FromMethod([](DiContainer& c) -> std::shared_ptr<mt::Secondary::IServerTimeService> {
            return std::make_shared<time::ServerTimeService>(
                c.TryResolve<data::server::ServerTimeController>());
        })
        .AsSingle();
    container.Bind<mt::Secondary::ITimeEventsListener>()
        .FromMethod([](DiContainer& c) -> std::shared_ptr<mt::Secondary::ITimeEventsListener> {
            // Ports is filled by position, so the entries must keep the order of its fields.
            // Several of them are callbacks returning bool, and two of those swapped could still
            // compile while answering the wrong question.
            return std::make_shared<time::TimeEventsListener>(
                // The boost and the spawner read the clock, and the UI system and the tutorial gate come
                // later: each is looked up at each minute.
                time::TimeEventsListener::Ports{
                    GameplayRunning(c), c.TryResolve<ms::Primary::IScheduleService>(),
                    [handle = c.handle()] {
                        const auto owner = handle.Get();
                        // A missing boosting system answers false, the same as a boost that cannot
                        // be activated now.
                        const auto boost = owner ? owner->TryResolve<rules::IBoostingSystem>() : nullptr;
                        return boost && boost->CanBeActivated();
                    },
                    city::PeopleSpawnService::MinuteHook(c.handle()),
                    [handle = c.handle()] {
                        const auto owner = handle.Get();
                        // True only with a live UI system and no menu open: an empty stack gives
                        // true, one open menu gives false, and no UI system gives false as well.
                        // The tutorial gate's isOnMainMenu takes the opposite view of a missing
                        // UI.
                        const auto* ui = owner ? owner->TryResolveRef<core::ui::UISystem>().Get() : nullptr;
                        return ui && ui->menusStack().empty();
                    },
                    [handle = c.handle()] {
                        const auto owner = handle.Get();
                        // The gate itself decides whether the ENERGY tutorial starts. Its answer
                        // is dropped, as this callback returns nothing to the listener.
                        if (const auto gate =
                                owner ? owner->TryResolve<tutorials::VeskoTutorialsHelper>() : nullptr)
                            (void)gate->TryStartTutorial(tutorials::eVeskoTutorial::ENERGY);
                    }});
        })
        .AsSingle();
    container.Bind<mt::Primary::ITimeService>()
        .FromMethod([](DiContainer& c) -> std::shared_ptr<mt::Primary::ITimeService> {
            auto settings = c.TryResolve<mt::TimeService::Settings>();
            // Settings are optional in the container. Default ones stand in, so the time service
            // is handed a settings object in either case.
            if (!settings) settings = std::make_shared<mt::TimeService::Settings>();
            const auto geoIp = c.TryResolveRef<data::server::ICallGeoIp>();
            return std::make_shared<mt::TimeService>(
                mt::TimeService::Ports{settings, c.TryResolve<mt::Secondary::IServerTimeService>(),
                                       c.TryResolve<mt::Secondary::ITimeEventsListener>(), geoIp,
                                       c.TryResolve<platform::rendering::ShaderGlobals>()});
        })
        .AsSingle();
}

void ScheduleGameInstaller::InstallBindings(DiContainer& container) {
    container.Bind<ms::Secondary::IScheduleEventsListener>()
        .FromMethod([](DiContainer& c) -> std::shared_ptr<ms::Secondary::IScheduleEventsListener> {
            return std::make_shared<time::VeskoScheduleEventsListener>(
                time::VeskoScheduleEventsListener::Ports{
                    GameplayRunning(c), c.TryResolve<time::ReceptionService>(),
                    c.TryResolve<rules::Secondary::IWaitingAreaService>(),
                    city::PeopleSpawnService::SpawnRateHook(c.handle()),
                    // The decorative people are looked up at the cue: they read the clock the listener feeds.
                    [handle = c.handle()](const std::string& scheduleType, const char* fsmEvent) {
                        // A cue that arrives after the container is gone is dropped.
                        const auto container = handle.Get();
                        if (!container) return;
                        // The cue player is a temporary made for this one call over the people
                        // system found now, so nothing may be remembered in it from one cue to the
                        // next.
                        time::PropPeopleCues(container->TryResolve<rules::IPropPeopleSystem>())(scheduleType,
                                                                                                fsmEvent);
                    }});
        })
        .AsSingle();
    container.Bind<ms::Secondary::IScheduleStaticModelsService>()
        .FromMethod([](DiContainer& c) -> std::shared_ptr<ms::Secondary::IScheduleStaticModelsService> {
            // Held weakly, so the schedule service does not keep the game data alive. The strong
            // pointer from the lookup ends with this statement.
            std::weak_ptr<VeskoGameStaticModel> staticModel = c.TryResolve<VeskoGameStaticModel>();
            return std::make_shared<time::VeskoScheduleStaticModelsService>([staticModel] {
                std::vector<time::VeskoScheduleStaticModelsService::Row> rows;
                // Rows are collected afresh at each call: two schedules in the game data give two
                // rows, in the order the container of schedules is walked. Once the game data is
                // gone the list is empty rather than an error.
                if (const auto live = staticModel.lock())
                    for (const auto& [id, record] : live->schedules) rows.emplace_back(id, record);
                return rows;
            });
        })
        .AsSingle();
    container.Bind<ms::Secondary::IScheduleTypeConverter>().To<time::VeskoScheduleTypeConverter>().AsSingle();
    container.Bind<ms::Primary::IScheduleService>()
        .FromMethod([](DiContainer& c) -> std::shared_ptr<ms::Primary::IScheduleService> {
            // The three parts are resolved when the service is first built, not while the
            // installer runs. Asking for the events listener here is what pulls in the reception,
            // so neither may resolve IScheduleService in its own construction.
            return std::make_shared<ms::ScheduleService>(
                c.TryResolve<ms::Secondary::IScheduleTypeConverter>(),
                c.TryResolve<ms::Secondary::IScheduleStaticModelsService>(),
                c.TryResolve<ms::Secondary::IScheduleEventsListener>());
        })
        .AsSingle();
}

void ReceptionGameInstaller::InstallBindings(DiContainer& container) {
    container.Bind<time::ReceptionService>()
        .FromMethod([](DiContainer& c) {
            // The adapter over the clients system is made here and not bound, so it belongs to
            // this reception service alone. It is created even if no clients system is found.
            return std::make_shared<time::ReceptionService>(time::ReceptionService::Ports{
                c.TryResolve<modules::zones::Primary::IZonesSystem>(),
                std::make_shared<time::ClientsSystemMachines>(c.TryResolve<rules::IClientsSystem>()),
                {}});
        })
        .AsSingle();
}

}  // namespace salon::game::wiring
