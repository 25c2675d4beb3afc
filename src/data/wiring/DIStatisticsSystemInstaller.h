#pragma once

#include "platform/di/Installer.h"

namespace data::wiring {

// Binds one StatisticsSystem to IStatisticsProvider and itself, built from the bound statistics warehouse
// (IWarehouse<Statistic>, optional) and IGameDynamicModel, and binds the factory of Statistic from a
// statistics record.
class DIStatisticsSystemInstaller : public platform::Installer {
  public:
    void InstallBindings(platform::DiContainer& container) override;
};

}  // namespace data::wiring
