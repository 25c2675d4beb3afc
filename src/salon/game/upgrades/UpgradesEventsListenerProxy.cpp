#include "salon/game/upgrades/UpgradesEventsListenerProxy.h"

#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/ZoneUpgradesSubController.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"

namespace salon::game::upgrades {

void UpgradesEventsListenerProxy::OnUpgradeLevelUp(rules::UpgradeController& upgrade) {
    if (_ports.gameplayEvents) _ports.gameplayEvents->OnUpgradedLevelUp(upgrade);
    CountStatistics(upgrade);
    if (_ports.refreshUpgradeableWidget) _ports.refreshUpgradeableWidget();
    if (upgrade.Model()->UpgradeResourceType() == rules::eUpgradeResourceType::Fidelity &&
        _ports.updateSpawnRate)
        _ports.updateSpawnRate();
}

void UpgradesEventsListenerProxy::CountStatistics(const rules::UpgradeController& upgrade) const {
    const auto zone = upgrade.ParentZone();
    if (!_ports.statistics || !zone) return;
    const std::string& zoneId = zone->model()->id;
    _ports.statistics->SetZoneUpgradeGotLevel(zoneId, upgrade.ID(), upgrade.Level());
    int hair = 0;
    int beard = 0;
    int all = 0;
    if (const auto* upgrades = zone->Upgrades()) {
        for (const auto& [id, each] : upgrades->Upgrades()) {
            if (!each) continue;
            const int level = each->Level();
            if (each->UpgradeType() == rules::eUpgradeSystemType::Hair) hair += level;
            if (each->UpgradeType() == rules::eUpgradeSystemType::Beard) beard += level;
            all += level;
        }
    }
    if (hair > 0 || beard > 0) {
        _ports.statistics->SetZoneHairUpgradesGotLevel(zoneId, hair);
        _ports.statistics->SetZoneBeardUpgradesGotLevel(zoneId, beard);
    }
    _ports.statistics->SetZoneAllUpgradesGotLevel(zoneId, all);
}

}  // namespace salon::game::upgrades
