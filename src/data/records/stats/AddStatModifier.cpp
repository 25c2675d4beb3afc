/*
 * Adds its fixed value through Stat::ApplyDelta and un-applies by adding the negative of that
 * value.
 */
#include "data/records/stats/AddStatModifier.h"

#include "data/records/stats/Stat.h"

namespace data::records::stats {

void AddStatModifier::ApplyTo(Stat& stat) { stat.ApplyDelta(valueType, GetValue()); }

void AddStatModifier::UnApplyFrom(Stat& stat) { stat.ApplyDelta(valueType, -GetValue()); }

}  // namespace data::records::stats
