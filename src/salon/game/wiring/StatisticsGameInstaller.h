#pragma once

#include "platform/di/Installer.h"

namespace salon::game::wiring {

// Binds the statistics, all single: IStatisticsSystem -> the module's StatisticsSystem,
// IStatisticsEventsListener -> StatisticsEventsListener, IStatisticsPersistentDataService ->
// StatisticsPersistentDataService, VeskoStatisticsService as itself, and the factory of the framework's
// Statistic from a StatisticsDynamicModel.
class StatisticsGameInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace salon::game::wiring
