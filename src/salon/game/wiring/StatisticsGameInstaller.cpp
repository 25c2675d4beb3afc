/*
 * Builds the statistics as a chain: the save service feeds the persistent data service, which
 * together with the events listener feeds the statistics system, which in turn feeds
 * VeskoStatisticsService. Each factory finds the previous link through the container, so resolving
 * the last one makes the ones before it. A factory for single statistics is added at the end if
 * none is bound yet.
 */
#include "salon/game/wiring/StatisticsGameInstaller.h"

#include "data/save/ISaveService.h"
#include "data/statistics/Statistic.h"
#include "modules/statistics/StatisticsSystem.h"
#include "platform/di/DiContainer.h"
#include "salon/game/statistics/StatisticsEventsListener.h"
#include "salon/game/statistics/StatisticsPersistentDataService.h"
#include "salon/game/statistics/VeskoStatisticsService.h"

namespace salon::game::wiring {

namespace {
using platform::DiContainer;
namespace mst = modules::statistics;
}  // namespace

void StatisticsGameInstaller::InstallBindings(DiContainer& container) {
    container.Bind<mst::Secondary::IStatisticsEventsListener>()
        .To<statistics::StatisticsEventsListener>()
        .AsSingle();
    container.Bind<mst::Secondary::IStatisticsPersistentDataService>()
        .FromMethod([](DiContainer& c) -> std::shared_ptr<mst::Secondary::IStatisticsPersistentDataService> {
            return std::make_shared<statistics::StatisticsPersistentDataService>(
                c.TryResolve<data::save::ISaveService>());
        })
        .AsSingle();
    // Both arguments are found by interface, so replacing the storage or the listener means
    // changing its binding above, not this factory.
    container.Bind<mst::Primary::IStatisticsSystem>()
        .FromMethod([](DiContainer& c) -> std::shared_ptr<mst::Primary::IStatisticsSystem> {
            return std::make_shared<mst::StatisticsSystem>(
                c.TryResolve<mst::Secondary::IStatisticsPersistentDataService>(),
                c.TryResolve<mst::Secondary::IStatisticsEventsListener>());
        })
        .AsSingle();
    container.Bind<statistics::VeskoStatisticsService>()
        .FromMethod([](DiContainer& c) {
            return std::make_shared<statistics::VeskoStatisticsService>(
                c.TryResolve<mst::Primary::IStatisticsSystem>());
        })
        .AsSingle();
    // The check keeps a factory that was bound earlier and avoids a second binding. It only looks
    // backwards: an installer that runs later and binds the same factory needs its own check.
    if (!container.HasBinding<data::statistics::Statistic::Factory>())
        container.BindFactory<data::statistics::Statistic,
                              std::shared_ptr<data::records::quests::StatisticsDynamicModel>>();
}

}  // namespace salon::game::wiring
