/*
 * Adds a whole-number share of the level below and keeps that amount for un-applying, even if the
 * lower level has changed since.
 */
#include "data/records/stats/RoundedPercentageStatModifier.h"

#include <cmath>

#include "data/records/stats/Stat.h"

namespace data::records::stats {

namespace {

// Half to even, whatever the floating-point rounding mode is.
float RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float rest = value - floor;
    if (rest < 0.5f) return floor;
    if (rest > 0.5f) return floor + 1.0f;
    // An exact half goes to the even neighbour: 2.5 has floor 2 and gives 2, 3.5 has floor 3 and
    // gives 4.
    return std::fmod(floor, 2.0f) == 0.0f ? floor : floor + 1.0f;
}

}  // namespace

void RoundedPercentageStatModifier::ApplyTo(Stat& stat) {
    const float share = stat.GetValue(PreviousLevel(valueType)) * fraction_;
    lastAmount_ = RoundHalfToEven(share);
    stat.ApplyDelta(valueType, lastAmount_);
}

void RoundedPercentageStatModifier::UnApplyFrom(Stat& stat) { stat.ApplyDelta(valueType, -lastAmount_); }

}  // namespace data::records::stats
