#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "salon/rules/offers/boosters/VideoBoosterModel.h"

namespace salon::rules {

// The salon's booster: each wait draws a reward tier and a point inside it; the same point places the
// delay between the tier's waits and the reward between its amounts, so a longer wait pays more.
struct VeskoVideoBoosterModel : VideoBoosterModel {
    // A uniform draw in [min, max].
    using Draw = std::function<float(float min, float max)>;

    VeskoVideoBoosterModel(std::shared_ptr<const VeskoVideoBoosterStaticModel> record, Draw draw);

    // The first tier whose running sum of chances reaches r; the last when none does; -1 without tiers.
    [[nodiscard]] static int TierFor(const std::vector<float>& probabilities, float r);

    void RestartDelay() override;
    [[nodiscard]] float GetAmount() const;
    // Never offered and waited past the delay by the inactive time.
    [[nodiscard]] bool ShouldBeDismissed() const;

    std::shared_ptr<const VeskoVideoBoosterStaticModel> StaticModel;
    int currentTier_ = -1;
    float currentRandomLerp_ = 0;

  private:
    Draw draw_;
};

}  // namespace salon::rules
