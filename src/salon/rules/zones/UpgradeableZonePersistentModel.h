#pragma once

#include <vector>

#include "salon/rules/zones/VeskoZonePersistentModel.h"
#include "salon/rules/zones/upgrades/UpgradePersistentModel.h"

namespace salon::rules {

// The save record of an upgradeable salon zone (the reception included).
struct UpgradeableZonePersistentModel : VeskoZonePersistentModel {
    std::vector<UpgradePersistentModel> upgrades;

    template <class V>
    void Describe(V& v) {
        VeskoZonePersistentModel::Describe(v);
        v("upgrades", upgrades);
    }
};

}  // namespace salon::rules
