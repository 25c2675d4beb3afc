/*
 * Reads the text of spreadsheet cells as trimmed strings, lists, numbers, flags and Unix times.
 * The functions keep no state of their own, so they can be called in any order. Both number
 * readers trim first and accept a text only if it is a number to its last character, while the
 * flag and date readers take the text as it stands, leading blanks included. A failed number or
 * date is an empty optional; a flag has no failure, and a text outside the accepted words is
 * false.
 */
#include "framework_extras/parsers/CellValues.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace framework_extras::parsers {

std::string Trim(std::string_view text) {
    // isspace is undefined for negative values, which the bytes of accented letters are where char
    // is signed, hence the cast.
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::string(text);
}

// Always gives one part more than there are separators: "a,,b" gives "a", "" and "b", and an empty
// text gives one empty part. Parts are not trimmed. The separator must hold at least one
// character, since the search moves on by its length.
std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos;
         at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.emplace_back(text.substr(start));
    return parts;
}

std::optional<long long> ParseInteger(std::string_view text) {
    std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    // from_chars takes a leading '-' but not a '+', so the plus is dropped by hand.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Stopping short of the end means trailing text, as in "12x" or "1.5"; a number too large for
    // long long comes back as an error. Both read as none.
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseDecimal(std::string_view text) {
    std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    if (digits.empty()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

bool ParseBool(std::string_view text) {
    std::string lower;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The one accented capital the accepted words hold: 'Í' (C3 8D) lowers to 'í' (C3 AD).
        if (static_cast<unsigned char>(text[i]) == 0xC3 && i + 1 < text.size() &&
            static_cast<unsigned char>(text[i + 1]) == 0x8D) {
            lower += "\xC3\xAD";
            ++i;
            continue;
        }
        lower += static_cast<char>(std::tolower(static_cast<unsigned char>(text[i])));
    }
    return lower == "true" || lower == "verdadero" || lower == "si" || lower == "s\xC3\xAD";
}

std::optional<long long> ParseDate(std::string_view text, std::chrono::minutes utcOffset) {
    // dd/mm/yyyy hh:mm:ss
    if (text.size() < 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    // Reads a fixed run of digits. It does no bounds check of its own: the length test above
    // covers the furthest field, which ends at 19.
    const auto field = [&text](std::size_t at, std::size_t length) -> std::optional<int> {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return std::nullopt;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const auto day = field(0, 2), month = field(3, 2), year = field(6, 4);
    const auto hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    if (!day || !month || !year || !hour || !minute || !second) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(*year),
                                           std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // ok() knows month lengths and leap years, so 29/02/2023 is refused and 29/02/2024 passes.
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    const auto local = std::chrono::sys_days(date).time_since_epoch() + std::chrono::hours(*hour) +
                       std::chrono::minutes(*minute) + std::chrono::seconds(*second);
    // The offset is subtracted because local time runs ahead of UTC by it: 01/01/1970 01:00:00
    // with an offset of 60 minutes is 3600 - 3600 = 0.
    return std::chrono::duration_cast<std::chrono::seconds>(local - utcOffset).count();
}

}  // namespace framework_extras::parsers
