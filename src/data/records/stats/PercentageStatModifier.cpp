/*
 * Scales the level below by the stored fraction at call time: value 25 on an equipped value of 200
 * adds 50.
 */
#include "data/records/stats/PercentageStatModifier.h"

#include "data/records/stats/Stat.h"

namespace data::records::stats {

void PercentageStatModifier::ApplyTo(Stat& stat) {
    stat.ApplyDelta(valueType, stat.GetValue(PreviousLevel(valueType)) * fraction_);
}

void PercentageStatModifier::UnApplyFrom(Stat& stat) {
    stat.ApplyDelta(valueType, -(stat.GetValue(PreviousLevel(valueType)) * fraction_));
}

}  // namespace data::records::stats
