/*
 * Turns the source's current value into a whole delta, added to the target on apply and subtracted
 * on un-apply.
 */
#include "data/records/stats/linking/RatioBasedLinker.h"

#include <cmath>

#include "data/records/stats/Stat.h"

namespace data::records::stats::linking {

float RatioBasedLinker::Amount() const {
    const auto source = Stat();
    // With ratio 0.5, a source of 7 gives 3 and one of -7 gives -3.
    return source ? std::trunc(source->GetValue(valueType) * ratio_) : 0.0f;
}

void RatioBasedLinker::ApplyTo(stats::Stat& stat) { stat.ApplyDelta(valueType, Amount()); }

void RatioBasedLinker::UnApplyFrom(stats::Stat& stat) { stat.ApplyDelta(valueType, -Amount()); }

}  // namespace data::records::stats::linking
