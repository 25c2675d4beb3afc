/*
 * Converts lists of strings to numbers, all or nothing: the first element that fails discards the
 * results so far. Both conversions share ParseWhole, and an empty list gives an empty vector, not
 * nullopt.
 */
#include "core/text/StringArrayExtensions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

namespace core {

namespace {

// The cast is needed because std::isspace is undefined for negative char values.
bool IsSpaceChar(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpaceChar(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpaceChar(text.back())) text.remove_suffix(1);
    return text;
}

template <class N>
std::optional<N> ParseWhole(std::string_view raw) {
    std::string_view text = Trim(raw);
    // std::from_chars accepts a minus sign but no leading plus, so "+5" is read as "5".
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    N value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // The parse must reach the end: as an int, "12a" stops at 'a' and "1.5" at the dot, so both
    // fail. Values out of range for N fail through ec.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<std::vector<int>> StringArrayExtensions::ToIntegersArray(
    const std::vector<std::string>& source) {
    std::vector<int> out;
    out.reserve(source.size());
    for (const std::string& element : source) {
        const auto value = ParseWhole<int>(element);
        if (!value) return std::nullopt;
        out.push_back(*value);
    }
    return out;
}

std::optional<std::vector<float>> StringArrayExtensions::ToFloatArray(
    const std::vector<std::string>& source) {
    std::vector<float> out;
    out.reserve(source.size());
    for (const std::string& element : source) {
        const auto value = ParseWhole<float>(element);
        // std::from_chars also reads "inf" and "nan", which are refused here.
        if (!value || !std::isfinite(*value)) return std::nullopt;
        out.push_back(*value);
    }
    return out;
}

}  // namespace core
