/*
 * Draws from and prunes one category's prize pool.
 */
#include "framework_extras/gacha/Category.h"

#include <algorithm>

namespace framework_extras::gacha {

// The pointer refers into `prizes`, so changing that vector, as RemoveJsonFromPrizes does, can
// invalidate it.
const PrizeCategory* Category::GetRandomPrize(IGachaRandom& random) const {
    if (prizes.empty()) return nullptr;
    return &prizes[static_cast<std::size_t>(Random(random, static_cast<int64_t>(prizes.size())))];
}

void Category::RemoveJsonFromPrizes(const std::string& json) {
    std::erase_if(prizes, [&](const PrizeCategory& prize) { return prize.json == json; });
}

}  // namespace framework_extras::gacha
