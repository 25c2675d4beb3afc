/*
 * Draws a wait and a reward for a video booster from per-tier ranges. RestartDelay picks a tier
 * and one position within its range, and GetAmount reads the same pair, so the reward belongs to
 * the wait last drawn.
 */
#include "salon/rules/offers/boosters/VeskoVideoBoosterModel.h"

#include <algorithm>
#include <memory>

#include "platform/values/Random.h"

namespace salon::rules {

namespace {

// Entry `tier` of a per-tier array; 0 when the array is short.
float At(const std::vector<float>& values, int tier) {
    // Also covers tier -1, which TierFor returns for an empty list.
    return tier >= 0 && static_cast<std::size_t>(tier) < values.size()
               ? values[static_cast<std::size_t>(tier)]
               : 0.0f;
}

float Lerp(float from, float to, float t) { return from + t * (to - from); }

}  // namespace

VeskoVideoBoosterModel::VeskoVideoBoosterModel(std::shared_ptr<const VeskoVideoBoosterStaticModel> record,
                                               Draw draw)
    : VideoBoosterModel(record), StaticModel(std::move(record)), draw_(std::move(draw)) {
    if (!draw_) {
        // Shared, so copies of the function draw from one generator.
        auto random = std::make_shared<platform::Random>(std::random_device{}());
        draw_ = [random](float min, float max) { return random->Range(min, max); };
    }
}

int VeskoVideoBoosterModel::TierFor(const std::vector<float>& probabilities, float r) {
    float sum = 0;
    for (std::size_t i = 0; i < probabilities.size(); ++i) {
        sum += probabilities[i];
        // With 50, 30 and 20, a draw of 60 passes 50 and stops at 80, giving tier 1; a draw above
        // the total falls to the last tier.
        if (sum >= r) return static_cast<int>(i);
    }
    return static_cast<int>(probabilities.size()) - 1;
}

void VeskoVideoBoosterModel::RestartDelay() {
    if (!StaticModel) return;
    currentTier_ = TierFor(StaticModel->probabilities, draw_(0.0f, 100.0f));
    currentRandomLerp_ = std::clamp(draw_(0.0f, 1.0f), 0.0f, 1.0f);
    // A range of 10 to 30 at position 0.25 gives 15.
    Delay = Lerp(At(StaticModel->minWaitTime, currentTier_), At(StaticModel->maxWaitTime, currentTier_),
                 currentRandomLerp_);
}

float VeskoVideoBoosterModel::GetAmount() const {
    if (!StaticModel) return 0;
    return Lerp(At(StaticModel->minAmount, currentTier_), At(StaticModel->maxAmount, currentTier_),
                currentRandomLerp_);
}

bool VeskoVideoBoosterModel::ShouldBeDismissed() const {
    const float inactive = StaticModel ? StaticModel->maxInactiveTime : 0.0f;
    // With a limit of 60 and a delay of 15, true from 75 on.
    return status == eStatus::NONE && timeElapsed >= inactive + Delay;
}

}  // namespace salon::rules
