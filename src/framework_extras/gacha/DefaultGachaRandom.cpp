/*
 * Supplies random integers from the standard library's generator.
 */
#include "framework_extras/gacha/DefaultGachaRandom.h"

namespace framework_extras::gacha {

DefaultGachaRandom::DefaultGachaRandom() : engine_(std::random_device{}()) {}

int32_t DefaultGachaRandom::Next(int32_t n) {
    if (n < 1) return 0;
    // Both bounds are inclusive, hence n - 1: for 6 it yields 0 to 5.
    return std::uniform_int_distribution<int32_t>(0, n - 1)(engine_);
}

}  // namespace framework_extras::gacha
