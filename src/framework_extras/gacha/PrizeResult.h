#pragma once

#include <cstdint>
#include <string>

#include "framework_extras/gacha/Category.h"
#include "framework_extras/gacha/IGachaRandom.h"
#include "framework_extras/gacha/PrizeChest.h"

namespace framework_extras::gacha {

// One rolled prize; it is printed with its keys in the order Describe names them.
struct PrizeResult {
    std::string type;
    int32_t value = 0;
    bool highlight = false;
    std::string json;
    int32_t max = 0;
    int32_t min = 0;

    PrizeResult() = default;
    // Rolls a result of the line from the category, which must hold a prize: the prize, then the
    // alternative of a choice list, then the quantity.
    PrizeResult(const PrizeChest& chestPrize, const Category& category, IGachaRandom& random);

    template <class V>
    void Describe(V& v) {
        v("min", min);
        v("max", max);
        v("json", json);
        v("highlight", highlight);
        v("value", value);
        v("type", type);
    }
};

}  // namespace framework_extras::gacha
