#pragma once

#include <string>

#include "core/json/JsonRecordUnit.h"

namespace salon::rules {

// One timed boost of an income resource, from the game data's profits multipliers.
struct ProfitsMultiplierStaticModel {
    static constexpr const char* REPUTATION_MULTIPLIER = "REPUTATION_MULTIPLIER";

    std::string id;
    std::string resource;  // "Money" or "Reputation"
    float multiplier = 0;  // added to the resource's total while running
    int maxDuration = 0;   // seconds from activation the run never passes
    int stepDuration = 0;  // seconds one step adds

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("resource", resource);
        v("multiplier", multiplier);
        v("max_duration", maxDuration);
        v("step_duration", stepDuration);
    }
};

}  // namespace salon::rules

SALON_JSON_RECORD_IN_OWN_UNIT(salon::rules::ProfitsMultiplierStaticModel);
