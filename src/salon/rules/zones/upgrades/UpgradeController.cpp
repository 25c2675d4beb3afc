#include "salon/rules/zones/upgrades/UpgradeController.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "platform/log/Log.h"

namespace salon::rules {

UpgradeController::UpgradeController(
    std::weak_ptr<UpgradeableZoneController> parentZone_, std::shared_ptr<UpgradeModel> model_,
    Secondary::IUpgradeEventsListener* eventsListener, std::shared_ptr<ICurrencyService> currencyService,
    std::shared_ptr<Secondary::IUpgradeRequisitesService> upgradeRequisitesService)
    : model(std::move(model_)),
      parentZone(std::move(parentZone_)),
      _eventsListener(eventsListener),
      _prerequisitesByLevel(UpgradePrerequisites::ByLevel(*model->staticModel)),
      _currencyService(std::move(currencyService)),
      _upgradeRequisitesService(std::move(upgradeRequisitesService)) {}

std::int64_t UpgradeController::GetUpgradeCost() const {
    return IsAtMaxLevel() ? 0 : model->GetUpgradeCost();
}

bool UpgradeController::CanLevelUp() const {
    if (IsAtMaxLevel()) return false;
    const std::int64_t cost = GetUpgradeCost();
    if (cost > std::numeric_limits<int>::max()) {
        platform::Log::Warning("#Upgrades# The price of upgrade " + ID() + " at level " +
                               std::to_string(Level()) + " is past the int range (" + std::to_string(cost) +
                               "); it cannot be bought.");
        return false;
    }
    if (!_currencyService || !_currencyService->CanAffordMoneyPrice(static_cast<double>(cost))) return false;
    return MeetRequirements(Level() + 1);
}

bool UpgradeController::MeetRequirements(int level) const {
    if (!_upgradeRequisitesService) return !_prerequisitesByLevel.contains(level);
    return _upgradeRequisitesService->MeetRequirements(parentZone.lock().get(), *this, level);
}

void UpgradeController::LevelUp() {
    model->level = std::min(model->level + 1, MaxLevel());
    if (_eventsListener) _eventsListener->OnUpgradeLevelUp(*this);
}

int UpgradeController::NextThresholdLevel() const {
    if (IsAtMaxLevel()) return Level();
    return model->Threshold(GetThresholdLevel());
}

float UpgradeController::NextThresholdBonus() const {
    if (IsAtMaxLevel()) return 0.0f;
    return model->ExtraBonusOnThreshold(GetThresholdLevel());
}

void UpgradeController::Load(const UpgradePersistentModel& record) {
    if (record.id != ID()) return;
    const int previous = model->level;
    model->level = record.level;
    if (model->level != previous && _eventsListener) _eventsListener->OnUpgradeLevelUp(*this);
}

}  // namespace salon::rules
