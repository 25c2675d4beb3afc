/*
 * Builds upgrade controllers by looking up a record by id and wrapping it in a fresh model. The
 * services given to the constructor are kept and passed on to each controller made.
 */
#include "salon/rules/zones/upgrades/UpgradesService.h"

#include <utility>

#include "platform/log/Log.h"

namespace salon::rules {

UpgradesService::UpgradesService(
    std::shared_ptr<Secondary::IUpgradesStaticModelsService> staticModels,
    std::shared_ptr<ICurrencyService> currencyService,
    std::shared_ptr<Secondary::IUpgradeRequisitesService> upgradeRequisitesService)
    : staticModels_(std::move(staticModels)),
      currencyService_(std::move(currencyService)),
      upgradeRequisitesService_(std::move(upgradeRequisitesService)) {}

std::shared_ptr<UpgradeController> UpgradesService::Create(
    const std::string& upgradeId, std::weak_ptr<UpgradeableZoneController> parentZone,
    Secondary::IUpgradeEventsListener* listener) {
    std::shared_ptr<const UpgradeStaticModel> record;
    if (staticModels_) {
        const auto& upgrades = staticModels_->Upgrades();
        if (const auto found = upgrades.find(upgradeId); found != upgrades.end()) record = found->second;
    }
    // Reached without a static-models service, for an unknown id and for a null entry alike.
    // Stopping here keeps the model's rule that its record is never null.
    if (!record) {
        platform::Log::Error("#Upgrades# Tried to retrieve static model with id " + upgradeId +
                             " but none was found");
        return nullptr;
    }
    // Two calls with the same id share the record but get separate models, so their levels move
    // independently.
    return std::make_shared<UpgradeController>(std::move(parentZone), std::make_shared<UpgradeModel>(record),
                                               listener, currencyService_, upgradeRequisitesService_);
}

}  // namespace salon::rules
