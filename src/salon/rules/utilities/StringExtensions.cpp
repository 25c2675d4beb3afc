/*
 * Lower-cases text byte by byte and reads the number that ends a delimited text, with no state
 * kept between calls.
 */
#include "salon/rules/utilities/StringExtensions.h"

#include <cctype>
#include <charconv>

namespace salon::rules {

std::string StringExtensions::ToStringLower(std::string_view value) {
    std::string lower(value);
    // The cast to unsigned char matters: std::tolower is undefined for negative values, which
    // bytes above 127 have where char is signed.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

int StringExtensions::LastWordToNumber(std::string_view value, char delimiter) {
    const auto at = value.rfind(delimiter);
    const std::string_view word = at == std::string_view::npos ? value : value.substr(at + 1);
    int number = 0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, number);
    // from_chars stops at the first odd character, so the word must also be used up: with '_',
    // "zone_12" gives 12 and "zone_12b" gives -1.
    if (word.empty() || ec != std::errc() || ptr != end) return -1;
    return number;
}

}  // namespace salon::rules
