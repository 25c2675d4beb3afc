#pragma once

namespace modules::currency {

// The whole amount an analytics resource event carries for a currency change: nearest integer with ties
// to even, held to the int32 range (large idle balances pass it); NaN gives 0.
[[nodiscard]] int ToResourceAmount(double amount);

}  // namespace modules::currency
