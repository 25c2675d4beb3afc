/*
 * Builds one rolled prize by drawing a category entry, resolving its choice list and adding a
 * quantity.
 */
#include "framework_extras/gacha/PrizeResult.h"

#include <string_view>
#include <vector>

namespace framework_extras::gacha {

namespace {

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    // Returns at least one part, even for empty text, so the caller's index is valid; "a,,b" gives
    // three parts, the middle one empty.
    for (;;) {
        const auto comma = text.find(',');
        parts.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return parts;
        text.remove_prefix(comma + 1);
    }
}

}  // namespace

PrizeResult::PrizeResult(const PrizeChest& chestPrize, const Category& category, IGachaRandom& random) {
    if (const PrizeCategory* prize = category.GetRandomPrize(random)) {
        type = prize->type;
        if (prize->json.starts_with('%')) {
            // The views point into the prize's own text, so the chosen part is copied into `json`.
            const auto choices = SplitAtCommas(std::string_view(prize->json).substr(1));
            json = std::string(
                choices[static_cast<std::size_t>(Random(random, static_cast<int64_t>(choices.size())))]);
        } else {
            json = prize->json;
        }
    }
    highlight = chestPrize.highlight;
    value = chestPrize.GetFinalQuantity(random);
    // The range is kept so that Launch can later shift `value` within it.
    min = chestPrize.GetMin();
    max = chestPrize.GetMax();
}

}  // namespace framework_extras::gacha
