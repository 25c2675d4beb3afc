#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/json/JsonRecordUnit.h"

namespace salon::rules {

// One flash offer of the static game data.
struct FlashOfferStaticModel {
    std::string id;
    std::string type;                                             // an eFlashOfferType name
    std::optional<std::vector<std::string>> unlockingConditions;  // statistic keys; none: no conditions
    std::vector<int> unlocking_values;                            // the value each statistic must reach
    int availabilityDuration = 0;                                 // seconds available after activation
    int availaibilityCooldown = 0;  // seconds after the end before it can activate again

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("type", type);
        v("unlocking_conditions", unlockingConditions);
        v("unlocking_values", unlocking_values);
        v("availability_duration", availabilityDuration);
        v("availaibility_cooldown", availaibilityCooldown);
    }
};

}  // namespace salon::rules

SALON_JSON_RECORD_IN_OWN_UNIT(salon::rules::FlashOfferStaticModel);
