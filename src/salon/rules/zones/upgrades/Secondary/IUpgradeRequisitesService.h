#pragma once

namespace salon::rules {
class UpgradeController;
class UpgradeableZoneController;
}  // namespace salon::rules

namespace salon::rules::Secondary {

// Implemented by the game: true when the upgrade lists no prerequisites for the level, else only when
// each holds (a story statistic at least its value, or another upgrade of the zone at least at its level).
class IUpgradeRequisitesService {
  public:
    virtual ~IUpgradeRequisitesService() = default;
    [[nodiscard]] virtual bool MeetRequirements(const UpgradeableZoneController* parentZone,
                                                const UpgradeController& upgrade, int level) const = 0;
};

}  // namespace salon::rules::Secondary
