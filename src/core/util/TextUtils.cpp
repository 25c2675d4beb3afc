/*
 * Splits, re-cases and parses text. The array parsers share ParseWhole and give up the whole
 * result at the first bad element. Character tests and case changes work byte by byte through the
 * C library.
 */
#include "core/util/TextUtils.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace core::util {

namespace {

// The cast matters because the C character functions are undefined for negative values other than
// EOF, which a signed char can hold.
bool IsUpper(char c) { return std::isupper(static_cast<unsigned char>(c)) != 0; }
bool IsLower(char c) { return std::islower(static_cast<unsigned char>(c)) != 0; }
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

template <class N>
std::optional<N> ParseWhole(std::string_view raw) {
    std::string_view text = Trim(raw);
    // from_chars accepts a leading minus but no plus, so the plus is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    N value{};
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // Requiring ptr to reach the end rejects trailing text: " 12 " gives 12, "12a" gives nothing.
    // Values out of range fail through ec.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string StringExtensions::ToDashSeparated(std::string_view text) {
    if (text.size() <= 1) return std::string(text);
    std::string out(1, text.front());
    // At least two characters are left here, and the loop skips the first and last: "userID"
    // becomes "user_ID".
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        const char c = text[i];
        if (IsSpace(c)) {
            out += '_';
        } else {
            // Looks at the input, not at out, so "a B c" gives "a_B_c" with no doubled underscore.
            if (IsUpper(c) && IsLower(text[i - 1])) out += '_';
            out += c;
        }
    }
    out += text.back();
    return out;
}

std::string StringExtensions::ToUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string StringExtensions::ToLower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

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
        // from_chars also reads "inf" and "nan" as floats, so these are refused separately.
        if (!value || !std::isfinite(*value)) return std::nullopt;
        out.push_back(*value);
    }
    return out;
}

}  // namespace core::util
