#pragma once

#include <cstdint>
#include <string>

#include "framework_extras/gacha/IGachaRandom.h"

namespace framework_extras::gacha {

// One prize line of a chest: up to `qty` rolls from `category`, each passing `probability`, with a quantity
// from the range `force_qty` ("min-max", or one integer). `qty` also counts the rolls left.
struct PrizeChest {
    std::string category;
    int32_t qty = 0;
    std::string force_qty;
    double probability = 1.0;
    bool highlight = false;

    template <class V>
    void Describe(V& v) {
        v("category", category);
        v("qty", qty);
        v("force_qty", force_qty);
        v("probability", probability);
        v("hightlight", highlight);
    }

    // The text before the first "-" (or the whole text) read as a leading integer; 0 without one.
    [[nodiscard]] int32_t GetMin() const;
    // The text between the first and second "-" (or the whole text) read likewise.
    [[nodiscard]] int32_t GetMax() const;
    // A draw from [min, max]; the minimum when the maximum is below it.
    [[nodiscard]] int32_t GetFinalQuantity(IGachaRandom& random) const;
};

}  // namespace framework_extras::gacha
