#include "salon/rules/employees/bonus/AccumulatedBonus.h"

#include <cmath>

namespace salon::rules {

float AccumulatedBonus::Sum() const {
    float sum = 0.0f;
    for (const auto& [id, value] : bonuses_) sum += value;
    return sum;
}

// nearbyint under the default rounding mode rounds halves to even.
int AccumulatedBonus::AdditiveBonus() const { return static_cast<int>(std::nearbyint(Sum())); }

}  // namespace salon::rules
