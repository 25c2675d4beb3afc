/*
 * Couples a fixed address, the triple, with a replaceable value, so that a list can be searched by
 * address and updated in place.
 */
#pragma once

#include "salon/rules/zones/upgrades/UpgradeEnums.h"

namespace salon::rules {

// One employee bonus entry: the value it adds to one (system, subsystem, resource) triple.
class EmployeeUpgradeBonusModel {
  public:
    EmployeeUpgradeBonusModel(eUpgradeSystemType system, eUpgradeSubSystemType subSystem,
                              eUpgradeResourceType resource, float value)
        : systemType(system), subSystemType(subSystem), resourceType(resource), value_(value) {}

    eUpgradeSystemType systemType;
    eUpgradeSubSystemType subSystemType;
    eUpgradeResourceType resourceType;

    [[nodiscard]] float Value() const { return value_; }
    void SetValue(float value) { value_ = value; }
    // Compares the three enums and leaves the value out, so a probe built with any value finds the
    // stored entry.
    [[nodiscard]] bool IsSameType(const EmployeeUpgradeBonusModel& other) const {
        return systemType == other.systemType && subSystemType == other.subSystemType &&
               resourceType == other.resourceType;
    }

  private:
    float value_;
};

}  // namespace salon::rules
