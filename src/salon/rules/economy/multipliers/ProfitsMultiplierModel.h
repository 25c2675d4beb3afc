/*
 * Pairs a multiplier's fixed game data with its changing run state and computes from both when the
 * run ends.
 */
#pragma once

#include <algorithm>
#include <memory>

#include "salon/rules/economy/multipliers/ProfitsMultiplierStaticModel.h"

namespace salon::rules {

struct ProfitsMultiplierModel {
    explicit ProfitsMultiplierModel(std::shared_ptr<const ProfitsMultiplierStaticModel> staticModel)
        : StaticModel(std::move(staticModel)) {}

    // The steps' end, capped at the longest run.
    [[nodiscard]] long long EndMultiplierTimestamp() const {
        const long long start = ActivationTimestamp;
        // With a start of 1000, 3 steps of 600 and a cap of 1500, the result is min(2800, 2500) =
        // 2500. The cast comes before the product, so a large step count does not overflow int.
        return std::min(start + static_cast<long long>(TotalActivatedSteps) * StaticModel->stepDuration,
                        start + StaticModel->maxDuration);
    }

    std::shared_ptr<const ProfitsMultiplierStaticModel> StaticModel;  // never null
    int ActivationTimestamp = 0;                                      // real-time seconds
    int TotalActivatedSteps = 0;
};

}  // namespace salon::rules
