#pragma once

#include <memory>
#include <string>

#include "salon/rules/zones/upgrades/Secondary/IUpgradesStaticModelsService.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"

namespace salon::rules {

// Makes the upgrades of zones from the game data's records.
class UpgradesService {
  public:
    UpgradesService(std::shared_ptr<Secondary::IUpgradesStaticModelsService> staticModels,
                    std::shared_ptr<ICurrencyService> currencyService,
                    std::shared_ptr<Secondary::IUpgradeRequisitesService> upgradeRequisitesService);
    virtual ~UpgradesService() = default;

    // A new upgrade at level 0; null, after an error line, for an id without a record.
    [[nodiscard]] virtual std::shared_ptr<UpgradeController> Create(
        const std::string& upgradeId, std::weak_ptr<UpgradeableZoneController> parentZone,
        Secondary::IUpgradeEventsListener* listener);

  private:
    std::shared_ptr<Secondary::IUpgradesStaticModelsService> staticModels_;
    std::shared_ptr<ICurrencyService> currencyService_;
    std::shared_ptr<Secondary::IUpgradeRequisitesService> upgradeRequisitesService_;
};

}  // namespace salon::rules
