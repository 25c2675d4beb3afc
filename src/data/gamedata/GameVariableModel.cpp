/*
 * Turns the text value of a game variable into the type the caller asks for. Each typed reader
 * first compares the stored type name through HasType. The number and date readers then hand the
 * text to a static parser, which answers none instead of a partial result, while the string and
 * sprite readers return stored members directly. A type mismatch is logged by HasType, an absent
 * or unreadable number or date by LogParseFailure, so a failed read logs one line. Nothing is
 * cached: numbers and dates are parsed again on every call.
 */
#include "data/gamedata/GameVariableModel.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "data/gamedata/GameVariableType.h"
#include "platform/log/Log.h"

namespace data::gamedata {

namespace {

// The white space the invariant number styles allow around a value.
bool IsNumberWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Narrows the view without copying, so the result still points into the caller's text. Text of
// white space alone comes back empty.
std::string_view TrimNumberWhiteSpace(std::string_view text) {
    while (!text.empty() && IsNumberWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exactly `count` digits at `at`.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (!IsDigit(text[i])) return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<std::int64_t> GameVariableModel::ParseLong(std::string_view text) {
    text = TrimNumberWhiteSpace(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Requiring a digit right after the one optional sign rejects a lone "-", and also "+-5" or "-
    // 5".
    if (text.empty() || !IsDigit(text.front())) return std::nullopt;
    // Read the magnitude unsigned so that the most negative value still fits.
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // A value beyond 64 bits sets the error; leftover characters, as in "12a" or "1,000", leave
    // end short of the text's end.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    constexpr auto max = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
    if (negative) {
        if (magnitude > max + 1) return std::nullopt;
        // The magnitude 9223372036854775808 has no positive 64-bit signed counterpart, so the
        // minimum is returned directly instead of being cast and negated.
        return magnitude == max + 1 ? std::numeric_limits<std::int64_t>::min()
                                    : -static_cast<std::int64_t>(magnitude);
    }
    if (magnitude > max) return std::nullopt;
    return static_cast<std::int64_t>(magnitude);
}

std::optional<platform::DateTime> GameVariableModel::ParseDateTime(std::string_view text) {
    // yyyy-MM-dd hh:mm
    if (text.size() != 16 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':') {
        return std::nullopt;
    }
    const auto year = Digits(text, 0, 4);
    const auto month = Digits(text, 5, 2);
    const auto day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2);
    const auto minute = Digits(text, 14, 2);
    if (!year || !month || !day || !hour || !minute) return std::nullopt;
    // The month range is checked before DaysInMonth is called with it. For example, "2023-02-29
    // 10:15" fails because that February has 28 days.
    if (*year < 1 || *month < 1 || *month > 12 || *day < 1 ||
        *day > platform::DateTime::DaysInMonth(*year, *month)) {
        return std::nullopt;
    }
    // Hour 0 is accepted as well as 12, so "00:30" and "12:30" both give half past midnight, and
    // "13:00" gives none.
    if (*hour > 12 || *minute > 59) return std::nullopt;
    // Without an AM/PM marker the 12-hour clock reads 12 as the first hour of the day.
    return platform::DateTime(*year, *month, *day, *hour == 12 ? 0 : *hour, *minute);
}

std::optional<double> GameVariableModel::ParseDouble(std::string_view text) {
    text = TrimNumberWhiteSpace(text);
    std::string plain;  // the text without its thousands separators; from_chars takes no plus sign
    plain.reserve(text.size());
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        if (text[i] == '-') plain += '-';
        ++i;
    }
    // Thousands separators may stand between the digits of the integral part.
    bool integralDigits = false;
    // Commas are dropped wherever they follow an integral digit, without checking group sizes:
    // "1,234.5" becomes "1234.5", and "1,2" becomes "12". A leading comma stops the loop, stays in
    // the text and makes the parse fail.
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            plain += text[i];
            integralDigits = true;
        } else if (text[i] != ',' || !integralDigits) {
            break;
        }
    }
    // Without this test "+-5" would read as -5, since the plus was already dropped. An exponent's
    // sign is unaffected, because the loop stops at the "e" before it.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) return std::nullopt;  // a second sign
    plain.append(text.substr(i));
    double value = 0.0;
    const char* last = plain.data() + plain.size();
    const auto [end, error] = std::from_chars(plain.data(), last, value, std::chars_format::general);
    if (plain.empty() || error != std::errc() || end != last) return std::nullopt;
    return value;
}

bool GameVariableModel::HasType(std::string_view expected, std::string_view readAs) const {
    // The comparison is exact and case-sensitive, and an absent type counts as a mismatch.
    if (Type && *Type == expected) return true;
    platform::Log::Error("Trying to read " + Name.value_or("") + std::string(readAs) + Type.value_or("") +
                         ". Returning default value");
    return false;
}

void GameVariableModel::LogParseFailure() const {
    platform::Log::Error("Unable to parse server value for " + Name.value_or("") +
                         ", returning provided default value.");
}

std::int64_t GameVariableModel::GetAsLong(std::int64_t defaultValue) const {
    if (!HasType(GameVariableType::TYPE_LONG, " as an int variable, it's of type ")) return defaultValue;
    const auto parsed = Value ? ParseLong(*Value) : std::nullopt;
    if (!parsed) {
        LogParseFailure();
        return defaultValue;
    }
    return *parsed;
}

std::optional<std::string> GameVariableModel::GetAsString(std::optional<std::string> defaultValue) const {
    if (!HasType(GameVariableType::TYPE_STRING, " as an string variable, it's of type ")) return defaultValue;
    // An absent value is returned as none, not as the default, and without a log line; the default
    // serves only a type mismatch.
    return Value;
}

platform::DateTime GameVariableModel::GetAsDateTime(platform::DateTime defaultValue) const {
    if (!HasType(GameVariableType::TYPE_DATETIME, " as an DateTime variable, it's of type "))
        return defaultValue;
    const auto parsed = Value ? ParseDateTime(*Value) : std::nullopt;
    if (!parsed) {
        LogParseFailure();
        return defaultValue;
    }
    return *parsed;
}

double GameVariableModel::GetAsDouble(double defaultValue) const {
    if (!HasType(GameVariableType::TYPE_FLOAT, " as an double variable, it's of type ")) return defaultValue;
    const auto parsed = Value ? ParseDouble(*Value) : std::nullopt;
    if (!parsed) {
        LogParseFailure();
        return defaultValue;
    }
    return *parsed;
}

std::shared_ptr<Sprite> GameVariableModel::GetAsSprite(std::shared_ptr<Sprite> defaultValue) const {
    if (!HasType(GameVariableType::TYPE_IMAGE, " as an sprite variable, it's of type ")) return defaultValue;
    // The image reader ignores Value and depends on SetFinalImage having been called with a
    // picture; until then each call logs and answers the default.
    if (!finalImage_) {
        platform::Log::Error("Unable to download image for " + Name.value_or("") +
                             ", returning provided default value.");
        return defaultValue;
    }
    return finalImage_;
}

}  // namespace data::gamedata
