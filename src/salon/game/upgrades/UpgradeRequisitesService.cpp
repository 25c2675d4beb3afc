/*
 * Checks the prerequisites of one upgrade level by walking two parallel lists, names and values.
 * Each name is either a story statistic, compared with the statistics system, or the id of an
 * upgrade, looked up in the parent zone by HasParentZoneUpgradeAtLevel. The first one that fails
 * ends the check.
 */
#include "salon/game/upgrades/UpgradeRequisitesService.h"

#include <algorithm>

#include "modules/statistics/Primary/IStatisticsSystem.h"
#include "salon/game/statistics/VeskoStatisticsService.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/ZoneUpgradesSubController.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"

namespace salon::game::upgrades {

bool UpgradeRequisitesService::MeetRequirements(const rules::UpgradeableZoneController* parentZone,
                                                const rules::UpgradeController& upgrade, int level) const {
    const auto& byLevel = upgrade.PrerequisitesByLevel();
    const auto setup = byLevel.find(level);
    // A level with no entry has no prerequisites, so it is open.
    if (setup == byLevel.end()) return true;
    const auto& names = setup->second.names;
    const auto& values = setup->second.values;
    // A name without its value cannot be checked: it fails rather than unlocking the level.
    if (values.size() < names.size()) return false;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Without a statistics system a story prerequisite fails. An upgrade's value is cut to a
        // whole level: 2.9 asks for level 2, so an upgrade at level 2 passes and one at level 1
        // does not.
        const bool holds =
            statistics::VeskoStatisticsService::IsStoryCompletedStatistic(names[i])
                ? statistics_ && static_cast<float>(statistics_->GetInt(names[i])) >= values[i]
                : HasParentZoneUpgradeAtLevel(parentZone, names[i], static_cast<int>(values[i]));
        if (!holds) return false;
    }
    return true;
}

bool UpgradeRequisitesService::HasParentZoneUpgradeAtLevel(const rules::UpgradeableZoneController* parentZone,
                                                           const std::string& upgradeId, int level) {
    // No zone, or a zone without upgrades, cannot satisfy an upgrade prerequisite.
    const auto* upgrades = parentZone ? parentZone->Upgrades() : nullptr;
    if (!upgrades) return false;
    const auto& all = upgrades->Upgrades();
    return std::any_of(all.begin(), all.end(), [&](const auto& entry) {
        return entry.second && entry.second->ID() == upgradeId && entry.second->Level() >= level;
    });
}

}  // namespace salon::game::upgrades
