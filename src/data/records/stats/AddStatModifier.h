#pragma once

#include "data/records/stats/StatModifier.h"

namespace data::records::stats {

// Adds its value to its level.
class AddStatModifier : public StatModifier {
  public:
    using StatModifier::StatModifier;

    void ApplyTo(Stat& stat) override;
    void UnApplyFrom(Stat& stat) override;
};

}  // namespace data::records::stats
