/*
 * Creates a zone's upgrades through the service and listens to them. Each level report updates a
 * cached threshold level, and a changed value makes the zone refresh its own level. Initialize has
 * to run before Load, since it clears carried records and creates the upgrades that records are
 * matched to.
 */
#include "salon/rules/zones/ZoneUpgradesSubController.h"

#include <utility>

#include "platform/log/Log.h"
#include "salon/rules/zones/UpgradeableZoneController.h"

namespace salon::rules {

ZoneUpgradesSubController::ZoneUpgradesSubController(
    UpgradeableZoneController& zone, std::shared_ptr<UpgradesService> upgradesService,
    std::shared_ptr<Secondary::IUpgradesEventsListenerProxy> listenerProxy)
    : VeskoZoneSubController(zone),
      upgradesService_(std::move(upgradesService)),
      listenerProxy_(std::move(listenerProxy)),
      upgradeableZone_(zone) {}

void ZoneUpgradesSubController::Initialize() {
    upgrades_.clear();
    cachedThresholds_.clear();
    carried_.clear();
    if (!upgradesService_) return;
    // shared_from_this needs a zone already held by a shared_ptr, so this cannot be done in the
    // constructor.
    const auto self =
        std::dynamic_pointer_cast<UpgradeableZoneController>(upgradeableZone_.shared_from_this());
    for (const auto& id : upgradeableZone_.StaticModel().upgrades) {
        // Ids for which the service returns null are left out. Upgrades keep this listener as a
        // raw pointer, so it must outlive their reports.
        if (auto upgrade = upgradesService_->Create(id, self, this)) upgrades_[id] = std::move(upgrade);
    }
}

void ZoneUpgradesSubController::OnUpgradeLevelUp(UpgradeController& upgrade) {
    // At threshold index 2 the level is 2, or 3 once the upgrade is at its maximum.
    const int level = upgrade.GetThresholdLevel() + (upgrade.IsAtMaxLevel() ? 1 : 0);
    const auto cached = cachedThresholds_.find(&upgrade);
    // A first report counts as a change, even at level 0.
    const bool changed = cached == cachedThresholds_.end() || cached->second != level;
    // Stored before RefreshLevel, so that a sum taken during that call includes the new level.
    cachedThresholds_[&upgrade] = level;
    if (changed) upgradeableZone_.RefreshLevel();
    // The proxy hears every report, whether or not the threshold level changed.
    if (listenerProxy_) listenerProxy_->OnUpgradeLevelUp(upgrade);
}

void ZoneUpgradesSubController::Load(const std::vector<UpgradePersistentModel>& records) {
    if (!upgradesService_) {
        carried_ = records;
        return;
    }
    for (const auto& record : records) {
        const auto found = upgrades_.find(record.id);
        // Records with unknown ids are dropped. A level that differs comes back through
        // OnUpgradeLevelUp during this call.
        if (found != upgrades_.end()) found->second->Load(record);
    }
}

std::vector<UpgradePersistentModel> ZoneUpgradesSubController::Save() const {
    if (!upgradesService_) return carried_;
    std::vector<UpgradePersistentModel> records;
    records.reserve(upgrades_.size());
    for (const auto& [id, upgrade] : upgrades_) records.push_back(upgrade->Save());
    return records;
}

std::shared_ptr<UpgradeController> ZoneUpgradesSubController::Find(const std::string& upgradeId) const {
    const auto found = upgrades_.find(upgradeId);
    if (found != upgrades_.end()) return found->second;
    platform::Log::Error("#Upgrades# No upgrade " + upgradeId + " for zone " + upgradeableZone_.model()->id +
                         " was found.");
    return nullptr;
}

int ZoneUpgradesSubController::SumOfThresholdLevels() const {
    int sum = 0;
    for (const auto& [id, upgrade] : upgrades_) {
        const auto cached = cachedThresholds_.find(upgrade.get());
        if (cached != cachedThresholds_.end()) sum += cached->second;
    }
    return sum;
}

void ZoneUpgradesSubController::Dispose() {
    upgrades_.clear();
    // The keys are raw pointers to the upgrades just released, so the cache must go with them.
    cachedThresholds_.clear();
    carried_.clear();
}

}  // namespace salon::rules
