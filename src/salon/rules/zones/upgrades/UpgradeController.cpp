/*
 * Holds the rules for buying and restoring one upgrade's level. CanLevelUp answers whether a
 * purchase is possible, while LevelUp changes the level without checking price or prerequisites
 * and takes no money. Level changes are passed to the listener, through which the zone can follow
 * them.
 */
#include "salon/rules/zones/upgrades/UpgradeController.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace salon::rules {

// The model and its static model must not be null. model_ is declared first, so it is set before
// prerequisitesByLevel_ is built from it.
UpgradeController::UpgradeController(
    std::weak_ptr<UpgradeableZoneController> parentZone, std::shared_ptr<UpgradeModel> model,
    Secondary::IUpgradeEventsListener* eventsListener, std::shared_ptr<ICurrencyService> currencyService,
    std::shared_ptr<Secondary::IUpgradeRequisitesService> upgradeRequisitesService)
    : model_(std::move(model)),
      parentZone_(std::move(parentZone)),
      eventsListener_(eventsListener),
      prerequisitesByLevel_(UpgradePrerequisites::ByLevel(*model_->staticModel)),
      currencyService_(std::move(currencyService)),
      upgradeRequisitesService_(std::move(upgradeRequisitesService)) {}

std::int64_t UpgradeController::GetUpgradeCost() const {
    return IsAtMaxLevel() ? 0 : model_->GetUpgradeCost();
}

bool UpgradeController::CanLevelUp() const {
    if (IsAtMaxLevel()) return false;
    const std::int64_t cost = GetUpgradeCost();
    // A cost of 2147483647 still passes; one more is refused before the currency service is asked.
    if (cost > std::numeric_limits<int>::max()) {
        platform::Log::Warning("#Upgrades# The price of upgrade " + ID() + " at level " +
                               std::to_string(Level()) + " is past the int range (" + std::to_string(cost) +
                               "); it cannot be bought.");
        return false;
    }
    if (!currencyService_ || !currencyService_->CanAffordMoneyPrice(static_cast<double>(cost))) return false;
    // Prerequisites are those of the level being bought: at level 4, those of level 5.
    return MeetRequirements(Level() + 1);
}

bool UpgradeController::MeetRequirements(int level) const {
    // Without the service, prerequisites cannot be judged, so a level that lists some counts as
    // unmet and any other as met.
    if (!upgradeRequisitesService_) return !prerequisitesByLevel_.contains(level);
    // The locked pointer lives until the call returns, which keeps the zone alive meanwhile; if
    // the zone is gone, null is passed.
    return upgradeRequisitesService_->MeetRequirements(parentZone_.lock().get(), *this, level);
}

void UpgradeController::LevelUp() {
    // With a maximum of 10, level 9 becomes 10 and 10 stays 10.
    model_->level = std::min(model_->level + 1, MaxLevel());
    if (eventsListener_) eventsListener_->OnUpgradeLevelUp(*this);
}

int UpgradeController::NextThresholdLevel() const {
    // No threshold is looked up at the maximum; the current level is returned instead.
    if (IsAtMaxLevel()) return Level();
    return model_->Threshold(GetThresholdLevel());
}

float UpgradeController::NextThresholdBonus() const {
    if (IsAtMaxLevel()) return 0.0f;
    return model_->ExtraBonusOnThreshold(GetThresholdLevel());
}

void UpgradeController::Load(const UpgradePersistentModel& record) {
    if (record.id != ID()) return;
    const int previous = model_->level;
    model_->level = record.level;
    // Unlike LevelUp, an unchanged level is not reported, so loading the level already held stays
    // silent.
    if (model_->level != previous && eventsListener_) eventsListener_->OnUpgradeLevelUp(*this);
}

}  // namespace salon::rules
