/*
 * Passes an upgrade's new level on to the gameplay listener, the statistics, the widget and the
 * spawn rate, in that order. CountStatistics recomputes the zone's totals from the current levels
 * of its upgrades instead of adding to stored numbers, so running it twice for the same levels
 * sends the same values.
 */
#include "salon/game/upgrades/UpgradesEventsListenerProxy.h"

#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/ZoneUpgradesSubController.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"

namespace salon::game::upgrades {

void UpgradesEventsListenerProxy::OnUpgradeLevelUp(rules::UpgradeController& upgrade) {
    if (ports_.gameplayEvents) ports_.gameplayEvents->OnUpgradedLevelUp(upgrade);
    CountStatistics(upgrade);
    if (ports_.refreshUpgradeableWidget) ports_.refreshUpgradeableWidget();
    if (upgrade.Model()->UpgradeResourceType() == rules::eUpgradeResourceType::Fidelity &&
        ports_.updateSpawnRate)
        ports_.updateSpawnRate();
}

void UpgradesEventsListenerProxy::CountStatistics(const rules::UpgradeController& upgrade) const {
    const auto zone = upgrade.ParentZone();
    // An upgrade without a parent zone records nothing, since every statistic here is keyed by the
    // zone's id.
    if (!ports_.statistics || !zone) return;
    const std::string& zoneId = zone->model()->id;
    ports_.statistics->SetZoneUpgradeGotLevel(zoneId, upgrade.ID(), upgrade.Level());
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
    // Levels of 2 and 3 for hair, 1 for beard and 4 for another type give 5, 1 and a total of 10.
    // Both figures are written if either is above zero.
    if (hair > 0 || beard > 0) {
        ports_.statistics->SetZoneHairUpgradesGotLevel(zoneId, hair);
        ports_.statistics->SetZoneBeardUpgradesGotLevel(zoneId, beard);
    }
    ports_.statistics->SetZoneAllUpgradesGotLevel(zoneId, all);
}

}  // namespace salon::game::upgrades
