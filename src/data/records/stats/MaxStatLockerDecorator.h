#pragma once

#include "data/records/stats/StatLockerDecorator.h"

namespace data::records::stats {

// Keeps the current value at or below the base value.
class MaxStatLockerDecorator : public StatLockerDecorator {
  public:
    using StatLockerDecorator::StatLockerDecorator;

  protected:
    [[nodiscard]] std::optional<float> Substitute(float outcome, float base, float current) const override {
        if (base < outcome) return base - current;
        return std::nullopt;
    }
};

}  // namespace data::records::stats
