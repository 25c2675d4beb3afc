#pragma once

#include "salon/rules/zones/upgrades/UpgradeEnums.h"

namespace salon::rules::Secondary {

// The upgrades' share of the boost: Power for its speed, Time for the energy recovery.
class IBoostingBonusService {
  public:
    virtual ~IBoostingBonusService() = default;
    // A fraction added to 1.
    [[nodiscard]] virtual float GetBoostingBonus(eUpgradeResourceType resource) const = 0;
};

}  // namespace salon::rules::Secondary
