#include "salon/rules/zones/ZoneUpgradesSubController.h"

#include <utility>

#include "platform/log/Log.h"
#include "salon/rules/zones/UpgradeableZoneController.h"

namespace salon::rules {

ZoneUpgradesSubController::ZoneUpgradesSubController(
    UpgradeableZoneController& zone, std::shared_ptr<UpgradesService> upgradesService,
    std::shared_ptr<Secondary::IUpgradesEventsListenerProxy> listenerProxy)
    : VeskoZoneSubController(zone),
      _upgradesService(std::move(upgradesService)),
      _listenerProxy(std::move(listenerProxy)),
      _upgradeableZone(zone) {}

void ZoneUpgradesSubController::Initialize() {
    _upgrades.clear();
    _cachedThresholds.clear();
    _carried.clear();
    if (!_upgradesService) return;
    const auto self =
        std::dynamic_pointer_cast<UpgradeableZoneController>(_upgradeableZone.shared_from_this());
    for (const auto& id : _upgradeableZone.StaticModel().upgrades) {
        if (auto upgrade = _upgradesService->Create(id, self, this)) _upgrades[id] = std::move(upgrade);
    }
}

void ZoneUpgradesSubController::OnUpgradeLevelUp(UpgradeController& upgrade) {
    const int level = upgrade.GetThresholdLevel() + (upgrade.IsAtMaxLevel() ? 1 : 0);
    const auto cached = _cachedThresholds.find(&upgrade);
    const bool changed = cached == _cachedThresholds.end() || cached->second != level;
    _cachedThresholds[&upgrade] = level;
    if (changed) _upgradeableZone.RefreshLevel();
    if (_listenerProxy) _listenerProxy->OnUpgradeLevelUp(upgrade);
}

void ZoneUpgradesSubController::Load(const std::vector<UpgradePersistentModel>& records) {
    if (!_upgradesService) {
        _carried = records;
        return;
    }
    for (const auto& record : records) {
        const auto found = _upgrades.find(record.id);
        if (found != _upgrades.end()) found->second->Load(record);
    }
}

std::vector<UpgradePersistentModel> ZoneUpgradesSubController::Save() const {
    if (!_upgradesService) return _carried;
    std::vector<UpgradePersistentModel> records;
    records.reserve(_upgrades.size());
    for (const auto& [id, upgrade] : _upgrades) records.push_back(upgrade->Save());
    return records;
}

std::shared_ptr<UpgradeController> ZoneUpgradesSubController::Find(const std::string& upgradeId) const {
    const auto found = _upgrades.find(upgradeId);
    if (found != _upgrades.end()) return found->second;
    platform::Log::Error("#Upgrades# No upgrade " + upgradeId + " for zone " + _upgradeableZone.model()->id +
                         " was found.");
    return nullptr;
}

int ZoneUpgradesSubController::SumOfThresholdLevels() const {
    int sum = 0;
    for (const auto& [id, upgrade] : _upgrades) {
        const auto cached = _cachedThresholds.find(upgrade.get());
        if (cached != _cachedThresholds.end()) sum += cached->second;
    }
    return sum;
}

void ZoneUpgradesSubController::Dispose() {
    _upgrades.clear();
    _cachedThresholds.clear();
    _carried.clear();
}

}  // namespace salon::rules
