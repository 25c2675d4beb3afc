#pragma once

#include "data/records/stats/StatLockerDecorator.h"

namespace data::records::stats {

// Keeps the current value at or above a minimum.
class MinStatLockerDecorator : public StatLockerDecorator {
  public:
    MinStatLockerDecorator(std::shared_ptr<IStat> statToDecorate, float minValue)
        : StatLockerDecorator(std::move(statToDecorate)), minValue_(minValue) {}

    [[nodiscard]] float MinValue() const { return minValue_; }

  protected:
    // Stops at the minimum itself, whatever its sign.
    [[nodiscard]] std::optional<float> Substitute(float outcome, float, float current) const override {
        if (minValue_ > outcome) return minValue_ - current;
        return std::nullopt;
    }

  private:
    float minValue_;
};

}  // namespace data::records::stats
