/*
 * Rounds a double to an int, with the out-of-range cases settled first because casting NaN or a
 * value beyond int is undefined.
 */
#include "modules/currency/ResourceAmount.h"

#include <cmath>
#include <limits>

namespace modules::currency {

int ToResourceAmount(double amount) {
    if (std::isnan(amount)) return 0;
    constexpr double kMax = std::numeric_limits<int>::max();
    constexpr double kMin = std::numeric_limits<int>::min();
    if (amount >= kMax) return std::numeric_limits<int>::max();
    if (amount <= kMin) return std::numeric_limits<int>::min();
    // Computed by hand rather than with the floating-point environment's rounding mode.
    const double floor = std::floor(amount);
    const double fraction = amount - floor;
    double rounded = floor;
    // 2.5 has the even floor 2 and stays 2; 3.5 has the odd floor 3 and gives 4; -2.5 has the
    // floor -3 and gives -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(floor, 2.0) != 0.0)) rounded = floor + 1.0;
    if (rounded >= kMax) return std::numeric_limits<int>::max();
    return static_cast<int>(rounded);
}

}  // namespace modules::currency
