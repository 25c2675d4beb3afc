/*
 * Save records for the multipliers: one entry holds the id that finds the multiplier again, plus
 * the activation time and steps from which its end is recomputed. The end itself is not saved, so
 * changed durations in the game data apply to a loaded run.
 */
#pragma once

#include <string>
#include <vector>

namespace salon::rules {

class ProfitsMultiplierController;

struct ProfitsMultiplierPersistentModel {
    ProfitsMultiplierPersistentModel() = default;
    explicit ProfitsMultiplierPersistentModel(const ProfitsMultiplierController& controller);

    std::string id;
    int activationTimeStamp = 0;
    int totalSteps = 0;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("activationTimeStamp", activationTimeStamp);
        v("totalSteps", totalSteps);
    }
};

// The running multipliers of the save document.
struct ProfitsMultiplierSystemPersistentModel {
    std::vector<ProfitsMultiplierPersistentModel> profitsMultipliers;

    template <class V>
    void Describe(V& v) {
        v("profitsMultipliers", profitsMultipliers);
    }
};

}  // namespace salon::rules
