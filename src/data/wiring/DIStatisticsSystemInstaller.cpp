#include "data/wiring/DIStatisticsSystemInstaller.h"

#include <memory>

#include "data/gamedata/IGameDynamicModel.h"
#include "data/statistics/StatisticsSystem.h"
#include "platform/di/DiContainer.h"

namespace data::frameworks {

void DIStatisticsSystemInstaller::InstallBindings(platform::DiContainer& container) {
    container.BindFactory<Statistic, std::shared_ptr<records::quests::StatisticsDynamicModel>>();
    container.BindInterfacesAndSelfTo<StatisticsSystem, core::IStatisticsProvider>()
        .FromMethod([](platform::DiContainer& c) {
            return std::make_shared<StatisticsSystem>(c.Resolve<Statistic::Factory>(),
                                                      c.TryResolve<gamedata::IWarehouse<Statistic>>(),
                                                      c.Resolve<gamedata::IGameDynamicModel>());
        })
        .AsSingle();
}

}  // namespace data::frameworks
