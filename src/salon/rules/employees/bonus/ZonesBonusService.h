#pragma once

#include <memory>

#include "modules/zones/Primary/IZonesSystem.h"
#include "salon/rules/zones/ZoneEnums.h"
#include "salon/rules/zones/upgrades/UpgradeEnums.h"

namespace salon::rules {

class UpgradeableZoneController;

// What the zones' upgrades add to a (system, subsystem, resource) triple: a zone's own Active upgrades,
// or the Passive upgrades of every built zone.
class ZonesBonusService {
  public:
    explicit ZonesBonusService(std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem)
        : zonesSystem_(std::move(zonesSystem)) {}

    [[nodiscard]] float GetActiveBonusFromZone(const UpgradeableZoneController& zone,
                                               eUpgradeSystemType system, eUpgradeSubSystemType subSystem,
                                               eUpgradeResourceType resource) const;
    // With reach WorkArea only the upgrades of zones of that work area count.
    [[nodiscard]] float GetTotalPassiveBonusFromZones(eUpgradeSystemType system,
                                                      eUpgradeSubSystemType subSystem,
                                                      eUpgradeResourceType resource, eUpgradeReachType reach,
                                                      eWorkAreaType workArea) const;

  private:
    std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem_;
};

}  // namespace salon::rules
