#pragma once

#include "data/records/stats/StatModifier.h"

namespace data::records::stats {

// Adds the previous level's value times its value to its level; un-applying takes off that product as it
// is at that moment.
class MultiplyStatModifier : public StatModifier {
  public:
    using StatModifier::StatModifier;

    void ApplyTo(Stat& stat) override;
    void UnApplyFrom(Stat& stat) override;
};

}  // namespace data::records::stats
