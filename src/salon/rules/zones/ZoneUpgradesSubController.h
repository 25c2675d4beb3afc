#pragma once

#include <map>
#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>
#include <vector>

#include "salon/rules/zones/VeskoZoneSubController.h"
#include "salon/rules/zones/upgrades/Secondary/IUpgradeEventsListener.h"
#include "salon/rules/zones/upgrades/UpgradesService.h"

namespace salon::rules {

class UpgradeableZoneController;

// An upgradeable zone's upgrades, in the order of its record, and the threshold level each last reported.
class ZoneUpgradesSubController : public VeskoZoneSubController, public Secondary::IUpgradeEventsListener {
  public:
    using UpgradeMap = nlohmann::ordered_map<std::string, std::shared_ptr<UpgradeController>>;

    ZoneUpgradesSubController(UpgradeableZoneController& zone,
                              std::shared_ptr<UpgradesService> upgradesService,
                              std::shared_ptr<Secondary::IUpgradesEventsListenerProxy> listenerProxy);

    void Initialize();
    // Caches the upgrade's threshold level (+1 at its maximum) and lets the zone follow a change.
    void OnUpgradeLevelUp(UpgradeController& upgrade) override;
    // Without an upgrades service the zone has no upgrades: the records are kept as they are, for the save.
    void Load(const std::vector<UpgradePersistentModel>& records);
    // Each upgrade's record in the zone's upgrade order; without an upgrades service, the loaded records.
    [[nodiscard]] std::vector<UpgradePersistentModel> Save() const;
    // Whether the upgrades service made the zone's upgrades (and so owns their levels).
    [[nodiscard]] bool HasUpgradesService() const { return upgradesService_ != nullptr; }
    // Null, after an error line, for an id the zone has not.
    [[nodiscard]] std::shared_ptr<UpgradeController> Find(const std::string& upgradeId) const;
    [[nodiscard]] const UpgradeMap& Upgrades() const { return upgrades_; }
    // The cached threshold levels added up; upgrades that never reported do not count.
    [[nodiscard]] int SumOfThresholdLevels() const;
    void Dispose();

  private:
    std::shared_ptr<UpgradesService> upgradesService_;
    std::shared_ptr<Secondary::IUpgradesEventsListenerProxy> listenerProxy_;
    UpgradeMap upgrades_;
    std::vector<UpgradePersistentModel> carried_;  // the loaded records, while no service owns them
    std::map<const UpgradeController*, int> cachedThresholds_;
    UpgradeableZoneController& upgradeableZone_;
};

}  // namespace salon::rules
