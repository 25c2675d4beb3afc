#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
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
    void Load(const std::vector<UpgradePersistentModel>& records);
    // Null, after an error line, for an id the zone has not.
    [[nodiscard]] std::shared_ptr<UpgradeController> Find(const std::string& upgradeId) const;
    [[nodiscard]] const UpgradeMap& Upgrades() const { return _upgrades; }
    // The cached threshold levels added up; upgrades that never reported do not count.
    [[nodiscard]] int SumOfThresholdLevels() const;
    void Dispose();

  private:
    std::shared_ptr<UpgradesService> _upgradesService;
    std::shared_ptr<Secondary::IUpgradesEventsListenerProxy> _listenerProxy;
    UpgradeMap _upgrades;
    std::map<const UpgradeController*, int> _cachedThresholds;
    UpgradeableZoneController& _upgradeableZone;
};

}  // namespace salon::rules
