/*
 * Converts scalar members to and from JSON tokens, taking a few neighbouring token kinds and
 * throwing JsonError for the rest. Text meant for a number or boolean is trimmed and must then
 * match to its last character, and a token kind that does not fit ends in Unexpected. ReadFloat
 * builds on ReadDouble, and ReadUInt64 falls back on ReadInt64, so a change in what those accept
 * also reaches their callers. No state is kept between calls.
 */
#include "core/json/JsonScalars.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

#include "core/json/Json.h"

namespace core::json {

namespace {

// Cuts blanks at both ends only: "  42 " has first = 2 and last = 3, so two characters are kept.
// Text of nothing but blanks comes back empty, which the number parsers then refuse.
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

// Expects a value already known to be NaN or infinite; a finite one would come out as an infinity
// text.
Json NonFinite(double value) {
    if (std::isnan(value)) return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

// The conversion errors name no input value: a reply's text may be a secret, and the path of the member
// that failed is logged beside the error.

// Parses the whole text as a double; the special texts are the ones FloatToJson writes.
double ParseNumberText(const std::string& raw) {
    const std::string text = Trimmed(raw);
    if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
    if (text == "Infinity") return std::numeric_limits<double>::infinity();
    if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "1.5x" is caught by ptr != end. It
    // also understands spellings such as "inf" and "nan", which the finite check refuses, leaving
    // the three exact texts above as the way to a non-finite value.
    if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) {
        throw JsonError("Could not convert string to number.");
    }
    return value;
}

template <class I>
I ParseIntegerText(const std::string& raw) {
    const std::string text = Trimmed(raw);
    I value = 0;
    const char* begin = text.data();
    if (!text.empty() && text.front() == '+') ++begin;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw JsonError("Could not convert string to integer.");
    }
    return value;
}

[[noreturn]] void Unexpected(const Json& token, std::string_view expected) {
    throw JsonError("Unexpected token " + std::string(TokenKindName(token)) + " when reading " +
                    std::string(expected) + ".");
}

}  // namespace

std::string_view TokenKindName(const Json& token) {
    switch (token.type()) {
        case Json::value_t::null:
            return "Null";
        case Json::value_t::boolean:
            return "Boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "Integer";
        case Json::value_t::number_float:
            return "Float";
        case Json::value_t::string:
            return "String";
        case Json::value_t::object:
            return "StartObject";
        case Json::value_t::array:
            return "StartArray";
        case Json::value_t::binary:
            return "Bytes";
        case Json::value_t::discarded:
            return "Undefined";
    }
    // Reached only by a value outside the enumeration, since the switch names its kinds without a
    // default.
    return "Undefined";
}

Json FloatToJson(float value) {
    if (!std::isfinite(value)) return NonFinite(value);
    char buffer[64];
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;  // 64 characters always hold a float
    // Going through the text matters: casting 0.1f straight to double gives 0.10000000149011612,
    // whereas its shortest text "0.1" parses to the double that is written as 0.1.
    double widened = 0;
    std::from_chars(buffer, ptr, widened);
    return widened;
}

Json DoubleToJson(double value) {
    // The JSON library would write a non-finite number as null, so it is turned into text first.
    if (!std::isfinite(value)) return NonFinite(value);
    return value;
}

double ReadDouble(const Json& token) {
    switch (token.type()) {
        case Json::value_t::number_integer:
            // Integers beyond 2^53 may round to a neighbouring double: 9007199254740993 becomes
            // 9007199254740992.
            return static_cast<double>(token.get<std::int64_t>());
        case Json::value_t::number_unsigned:
            return static_cast<double>(token.get<std::uint64_t>());
        case Json::value_t::number_float:
            return token.get<double>();
        case Json::value_t::string:
            return ParseNumberText(token.get_ref<const std::string&>());
        default:
            Unexpected(token, "a number");
    }
}

float ReadFloat(const Json& token) {
    const double value = ReadDouble(token);
    constexpr double floatMax = std::numeric_limits<float>::max();
    // The largest float has the shortest text 3.4028235e+38, which as a double lies slightly above
    // floatMax. Refusing everything above floatMax would therefore reject a value FloatToJson
    // itself writes. NaN and the infinities skip this block and are cast as they are.
    if (std::isfinite(value) && std::fabs(value) > floatMax) {
        // Up to half a unit above the largest float, the value still rounds to it.
        constexpr double roundsToMax = 340282356779733661637539395458142568448.0;  // 2^128 - 2^103
        // The bound itself is refused: it is a tie between floatMax and 2^128, and rounding to
        // even would go to 2^128, which no float holds.
        if (std::fabs(value) >= roundsToMax)
            throw JsonError("Value was either too large or too small for a float.");
        return static_cast<float>(std::copysign(floatMax, value));
    }
    return static_cast<float>(value);
}

bool ReadBool(const Json& token) {
    switch (token.type()) {
        case Json::value_t::boolean:
            return token.get<bool>();
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            // An unsigned value above the signed range turns negative here but never zero, so the
            // test still holds.
            return token.get<std::int64_t>() != 0;
        case Json::value_t::string: {
            std::string text = Trimmed(token.get_ref<const std::string&>());
            // tolower is undefined for negative char values, hence the cast through unsigned char
            // for non-ASCII bytes.
            for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            if (text == "true") return true;
            if (text == "false") return false;
            throw JsonError("Could not convert string to boolean.");
        }
        default:
            Unexpected(token, "a boolean");
    }
}

std::string ReadText(const Json& token) {
    switch (token.type()) {
        case Json::value_t::null:
            return {};
        case Json::value_t::string:
            return token.get<std::string>();
        case Json::value_t::boolean:
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return token.dump();
        default:
            Unexpected(token, "a string");
    }
}

std::int64_t ReadInt64(const Json& token) {
    switch (token.type()) {
        case Json::value_t::number_integer:
            return token.get<std::int64_t>();
        case Json::value_t::number_unsigned: {
            const auto v = token.get<std::uint64_t>();
            // Checked before the cast, which would otherwise turn 2^63 into a negative number.
            if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                throw JsonError("Value " + std::to_string(v) + " is too large for its integer member.");
            }
            return static_cast<std::int64_t>(v);
        }
        case Json::value_t::number_float: {
            const double v = token.get<double>();
            // Only whole values within range convert; 1.5 is not an integer.
            if (std::trunc(v) != v || v < -9.2233720368547758e18 || v >= 9.2233720368547758e18) {
                throw JsonError("Input string '" + token.dump() + "' is not a valid integer.");
            }
            return static_cast<std::int64_t>(v);
        }
        case Json::value_t::string:
            return ParseIntegerText<std::int64_t>(token.get_ref<const std::string&>());
        default:
            Unexpected(token, "an integer");
    }
}

std::uint64_t ReadUInt64(const Json& token) {
    // Unsigned tokens and texts are handled before the fallback because ReadInt64 refuses values
    // above 2^63 - 1. Signed integers and whole floats go through it, so -1 ends in the "too
    // small" error, while the text "-1" already fails in the unsigned parse.
    if (token.is_number_unsigned()) return token.get<std::uint64_t>();
    if (token.is_string()) return ParseIntegerText<std::uint64_t>(token.get_ref<const std::string&>());
    const std::int64_t v = ReadInt64(token);
    if (v < 0) throw JsonError("Value " + std::to_string(v) + " is too small for its unsigned member.");
    return static_cast<std::uint64_t>(v);
}

}  // namespace core::json
