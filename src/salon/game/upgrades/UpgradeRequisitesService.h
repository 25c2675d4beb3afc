#pragma once

#include <memory>
#include <string>

#include "salon/rules/zones/upgrades/Secondary/IUpgradeRequisitesService.h"

namespace modules::statistics::Primary {
class IStatisticsSystem;
}

namespace salon::game::upgrades {

// Decides whether an upgrade may reach a level: every prerequisite of that level must hold, in order. A
// story-completed statistic holds at or above its value; any other name is an upgrade of the same zone that
// must stand at least at the value's level.
class UpgradeRequisitesService final : public rules::Secondary::IUpgradeRequisitesService {
  public:
    explicit UpgradeRequisitesService(
        std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics)
        : statistics_(std::move(statistics)) {}

    [[nodiscard]] bool MeetRequirements(const rules::UpgradeableZoneController* parentZone,
                                        const rules::UpgradeController& upgrade, int level) const override;
    // The zone holds an upgrade of that id at `level` or above.
    [[nodiscard]] static bool HasParentZoneUpgradeAtLevel(const rules::UpgradeableZoneController* parentZone,
                                                          const std::string& upgradeId, int level);

  private:
    std::shared_ptr<modules::statistics::Primary::IStatisticsSystem> statistics_;
};

}  // namespace salon::game::upgrades
