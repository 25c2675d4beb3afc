#pragma once

#include "salon/rules/zones/upgrades/UpgradeEnums.h"

namespace salon::rules {

// One employee bonus entry: the value it adds to one (system, subsystem, resource) triple.
class EmployeeUpgradeBonusModel {
  public:
    EmployeeUpgradeBonusModel(eUpgradeSystemType system, eUpgradeSubSystemType subSystem,
                              eUpgradeResourceType resource, float value)
        : systemType(system), subSystemType(subSystem), resourceType(resource), _value(value) {}

    eUpgradeSystemType systemType;
    eUpgradeSubSystemType subSystemType;
    eUpgradeResourceType resourceType;

    [[nodiscard]] float Value() const { return _value; }
    void SetValue(float value) { _value = value; }
    [[nodiscard]] bool IsSameType(const EmployeeUpgradeBonusModel& other) const {
        return systemType == other.systemType && subSystemType == other.subSystemType &&
               resourceType == other.resourceType;
    }

  private:
    float _value;
};

}  // namespace salon::rules
