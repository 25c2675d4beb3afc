#pragma once

#include "data/records/stats/StatModifier.h"

namespace data::records::stats {

// Like a percentage, but the share is rounded to a whole number half to even and remembered, so that
// un-applying takes off exactly what was added.
class RoundedPercentageStatModifier : public StatModifier {
  public:
    RoundedPercentageStatModifier(const StatType& type, std::string id, float value, bool isPermanent,
                                  EStatValueType valueType)
        : StatModifier(type, std::move(id), value, isPermanent, valueType), fraction_(value / 100.0f) {}

    void ApplyTo(Stat& stat) override;
    void UnApplyFrom(Stat& stat) override;

    [[nodiscard]] float LastAppliedAmount() const { return lastAmount_; }

  private:
    float fraction_;
    float lastAmount_ = 0.0f;
};

}  // namespace data::records::stats
