/*
 * Reads the level below at call time: with an equipped value of 50, value 0.2 at level Modified
 * adds 10.
 */
#include "data/records/stats/MultiplyStatModifier.h"

#include "data/records/stats/Stat.h"

namespace data::records::stats {

void MultiplyStatModifier::ApplyTo(Stat& stat) {
    stat.ApplyDelta(valueType, stat.GetValue(PreviousLevel(valueType)) * GetValue());
}

void MultiplyStatModifier::UnApplyFrom(Stat& stat) {
    stat.ApplyDelta(valueType, -(stat.GetValue(PreviousLevel(valueType)) * GetValue()));
}

}  // namespace data::records::stats
