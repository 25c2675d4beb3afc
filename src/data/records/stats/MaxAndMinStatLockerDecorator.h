#pragma once

#include "data/records/stats/StatLockerDecorator.h"

namespace data::records::stats {

// Keeps the current value between 0 and the base value.
class MaxAndMinStatLockerDecorator : public StatLockerDecorator {
  public:
    using StatLockerDecorator::StatLockerDecorator;

  protected:
    [[nodiscard]] std::optional<float> Substitute(float outcome, float base, float current) const override {
        if (base < outcome) return base - current;
        if (outcome < 0.0f) return -current;
        return std::nullopt;
    }
};

}  // namespace data::records::stats
