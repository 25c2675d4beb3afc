#pragma once

#include "data/records/stats/StatModifier.h"

namespace data::records::stats {

// Adds its value in percent of the previous level's value to its level; un-applying takes off that share
// as it is at that moment.
class PercentageStatModifier : public StatModifier {
  public:
    PercentageStatModifier(const StatType& type, std::string id, float value, bool isPermanent,
                           EStatValueType valueType)
        : StatModifier(type, std::move(id), value, isPermanent, valueType), fraction_(value / 100.0f) {}

    void ApplyTo(Stat& stat) override;
    void UnApplyFrom(Stat& stat) override;

  private:
    float fraction_;
};

}  // namespace data::records::stats
