#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework_extras/gacha/PrizeChest.h"

namespace framework_extras::gacha {

// One weighted outcome of a gacha. When `force_total` is positive, the quantities rolled in the forced
// columns (1-based positions in `prizes`) are brought to that sum.
struct Chest {
    std::string id;
    int32_t weight = 0;
    int32_t force_total = 0;
    std::vector<int32_t> force_qty_columns;
    std::vector<PrizeChest> prizes;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("weight", weight);
        v("force_total", force_total);
        v("force_total_columns", force_qty_columns);
        v("prizes", prizes);
    }
};

}  // namespace framework_extras::gacha
