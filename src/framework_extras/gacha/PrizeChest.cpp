/*
 * Reads a prize line's quantity range from its text on every call and draws a quantity from it;
 * malformed text gives 0 instead of an error.
 */
#include "framework_extras/gacha/PrizeChest.h"

#include <charconv>
#include <limits>
#include <string_view>

namespace framework_extras::gacha {

namespace {

// A leading integer of the text after any blanks; a number past the 32-bit range saturates.
int32_t LeadingInteger(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    // std::from_chars does not accept a plus sign, so it is dropped first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Only numbers too big for 64 bits land here, with `value` left unset by the parse, so the
    // sign picks the limit; smaller excesses are clamped below.
    if (error == std::errc::result_out_of_range) {
        return !text.empty() && text.front() == '-' ? std::numeric_limits<int32_t>::min()
                                                    : std::numeric_limits<int32_t>::max();
    }
    if (error != std::errc()) return 0;
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

}  // namespace

int32_t PrizeChest::GetMin() const {
    const std::string_view text = force_qty;
    // "3-7" gives 3. A leading "-" leaves nothing before it, so "-5" gives 0.
    return LeadingInteger(text.substr(0, text.find('-')));
}

int32_t PrizeChest::GetMax() const {
    const std::string_view text = force_qty;
    const auto first = text.find('-');
    if (first == std::string_view::npos) return LeadingInteger(text);
    const auto second = text.find('-', first + 1);
    return LeadingInteger(
        text.substr(first + 1, second == std::string_view::npos ? second : second - first - 1));
}

int32_t PrizeChest::GetFinalQuantity(IGachaRandom& random) const {
    const int32_t min = GetMin();
    // The + 1 makes the maximum inclusive: "3-7" draws 0 to 4 and adds 3. For "7-3" the count is
    // -3, Random returns 0 and the result is 7.
    return static_cast<int32_t>(
        min + static_cast<int64_t>(Random(random, static_cast<int64_t>(GetMax()) - min + 1)));
}

}  // namespace framework_extras::gacha
