#pragma once

namespace services::analytics {

// A store price in minor units, floor(price x 100), taken from the decimal the float stands for (its
// shortest round-trip text) so that 4.99 gives 499 rather than 498, while 4.999 still gives 499.
// Values beyond the int range are clamped; a value that is not a number gives 0.
[[nodiscard]] int PriceMinorUnits(float price);

}  // namespace services::analytics
