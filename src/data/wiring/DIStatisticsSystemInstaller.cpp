/*
 * Binds the statistics system with a method that gathers its parts from the container when the
 * instance is made, not while the bindings are being declared.
 */
#include "data/wiring/DIStatisticsSystemInstaller.h"

#include <memory>

#include "data/gamedata/IGameDynamicModel.h"
#include "data/statistics/StatisticsSystem.h"
#include "platform/di/DiContainer.h"

namespace data::wiring {

void DIStatisticsSystemInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindFactory<statistics::Statistic, std::shared_ptr<records::quests::StatisticsDynamicModel>>();
    container.BindInterfacesAndSelfTo<statistics::StatisticsSystem, core::IStatisticsProvider>()
        .FromMethod([](platform::DiContainer& c) {
            // The warehouse alone is looked up with TryResolve, so the system can be built without
            // one.
            return std::make_shared<statistics::StatisticsSystem>(
                c.Resolve<statistics::Statistic::Factory>(),
                c.TryResolve<gamedata::IWarehouse<statistics::Statistic>>(),
                c.Resolve<gamedata::IGameDynamicModel>());
        })
        .AsSingle();
}

}  // namespace data::wiring
