/*
 * Formats a number in decimal digits instead of binary arithmetic. FormatValue parses the format
 * string into a Pattern, breaks the magnitude into a Decimal, rounds that, and then assembles
 * sign, integer part, fraction and surrounding text. Rounding has to come before the split into
 * integer and fraction, because a carry can add an integer digit. The public overloads differ only
 * in the type they pass on, which sets the precision of the digits.
 */
#include "core/formatting/NumberFormatting.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace core {
namespace {

// A non-negative decimal number: digits without leading zeros, `point` of them before the decimal point
// (negative or past the end when the point lies outside the digits). Empty digits is zero.
struct Decimal {
    // Trailing zeros are dropped as well, so `point` alone carries the scale: 1200 is "12" with
    // point 4, and 0.05 is "5" with point -1.
    std::string digits;
    int point = 0;
};

// Expects a finite, non-negative magnitude. Without a precision argument, to_chars writes the
// fewest digits that read back to the same T, so the type matters: a float yields its own short
// digits, not those of the wider double.
template <typename T>
Decimal ShortestDecimal(T magnitude) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const auto e = text.find('e');
    Decimal d;
    for (const char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') d.digits += c;
    }
    int exponent = 0;
    // from_chars accepts a minus but not a plus, so a plus is stepped over: "1.2e+03" is read from
    // "03".
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // Scientific form has one digit before its point, hence the added 1.
    d.point = exponent + 1;
    // Zero arrives as the digit "0"; it becomes the empty Decimal that the later steps recognise
    // as zero.
    const auto firstNonZero = d.digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos) return {};
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    return d;
}

// Rounds half away from zero to `decimals` digits after the point.
void RoundTo(Decimal& d, int decimals) {
    // The number of leading digits that survive. For 2.675 at 2 decimals, "2675" with point 1
    // keeps 3; the next digit is 5, so "267" becomes "268".
    const int keep = d.point + decimals;
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The first digit lies beyond the place that decides the rounding, as with 0.05 at 0 decimals,
    // so the result is zero. A `keep` of exactly 0 goes on, because 0.5 must still round up to 1.
    if (keep < 0) {
        d = {};
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // Carries through trailing nines. 9.99 at 1 decimal keeps "99", turns it into "00", then
        // gains a leading 1 and moves the point from 1 to 2, giving 10.0.
        int i = keep - 1;
        while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
            d.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.point;
        } else {
            ++d.digits[static_cast<std::size_t>(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d = {};
}

// What either parser hands to FormatValue. Standard forms keep the default minInteger of 1, which
// is what writes the 0 in "0.50"; custom patterns set their own minimum.
struct Pattern {
    std::string prefix;
    std::string suffix;
    bool grouping = true;
    int minInteger = 1;
    int minDecimals = 2;
    int maxDecimals = 2;
};

// The most decimals a standard format shows; a larger precision is held to it. A double's shortest text has
// at most 17 digits, so every further decimal is a zero.
constexpr int kMaxDecimals = 100;

Pattern Standard(char kind, int decimals) {
    Pattern p;
    p.grouping = kind == 'N';
    p.minDecimals = p.maxDecimals = std::clamp(decimals, 0, kMaxDecimals);
    return p;
}

bool ParseStandard(std::string_view format, const platform::NumberFormatInfo& info, Pattern& out) {
    // At most nine digits can follow the letter, so the precision fits an int before Standard
    // clamps it.
    if (format.empty() || format.size() > 10) return false;
    // Clearing this bit turns a lower-case ASCII letter into upper case, so "n2" reads as "N2".
    const char kind = static_cast<char>(format[0] & ~0x20);
    if (kind != 'N' && kind != 'F') return false;
    int decimals = info.numberDecimalDigits;
    if (format.size() > 1) {
        const auto digits = format.substr(1);
        // Digits only: from_chars would take a leading minus sign, and "N-1" is no standard format.
        if (digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
        const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), decimals);
        if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return false;
    }
    out = Standard(kind, decimals);
    return true;
}

bool ParseCustom(std::string_view format, Pattern& out) {
    const auto isPlaceholder = [](char c) { return c == '#' || c == '0' || c == ',' || c == '.'; };
    // Everything from the first placeholder to the last is the number's body; the text on either
    // side is copied. "x#,0.0%" splits into "x", "#,0.0" and "%".
    std::size_t first = 0;
    while (first < format.size() && !isPlaceholder(format[first])) ++first;
    if (first == format.size()) return false;
    std::size_t last = format.size();
    while (!isPlaceholder(format[last - 1])) --last;
    const auto body = format.substr(first, last - first);
    const auto dot = body.find('.');
    const auto integer = body.substr(0, dot);
    const auto fraction = dot == std::string_view::npos ? std::string_view{} : body.substr(dot + 1);
    // A comma or point alone asks for no digit, so such a format is refused and the caller uses
    // the culture default.
    if (integer.find_first_of("#0") == std::string_view::npos &&
        fraction.find_first_of("#0") == std::string_view::npos)
        return false;

    Pattern p;
    p.prefix = std::string(format.substr(0, first));
    p.suffix = std::string(format.substr(last));
    const auto lastDigit = integer.find_last_of("#0");
    const auto comma = integer.find(',');
    // The comma counts only before a later digit placeholder: "#,0" groups, "0," does not.
    p.grouping = comma != std::string_view::npos && lastDigit != std::string_view::npos && comma < lastDigit;
    const auto firstZero = integer.find('0');
    // Counts the zeros of the integer part. With none the minimum is 0, so "#.##" writes 0.5 as
    // ".5".
    p.minInteger = 0;
    if (firstZero != std::string_view::npos) {
        for (std::size_t i = firstZero; i < integer.size(); ++i) p.minInteger += integer[i] == '0' ? 1 : 0;
    }
    p.minDecimals = p.maxDecimals = 0;
    int position = 0;
    // The last '0' fixes the required decimals and the last placeholder the maximum: "0.0#" shows
    // 1.5 as "1.5" and 1.25 as "1.25".
    for (const char c : fraction) {
        if (c != '#' && c != '0') continue;
        ++position;
        if (c == '0') p.minDecimals = position;
    }
    p.maxDecimals = position;
    out = p;
    return true;
}

std::string Group(const std::string& integer, const platform::NumberFormatInfo& info) {
    // A group size of zero or less falls back to 3, which also keeps the modulus below from
    // dividing by zero.
    const int size = info.groupSize > 0 ? info.groupSize : 3;
    std::string out;
    const int n = static_cast<int>(integer.size());
    for (int i = 0; i < n; ++i) {
        // Counts from the right: in "1234567" separators go in where 6 and 3 digits remain. The
        // test on i keeps "123456" from starting with one.
        if (i > 0 && (n - i) % size == 0) out += info.groupSeparator;
        out += integer[static_cast<std::size_t>(i)];
    }
    return out;
}

template <typename T>
std::string FormatValue(T value, std::string_view format, const platform::NumberFormatInfo& info) {
    // NaN and the infinities leave here because their text has no exponent for ShortestDecimal to
    // read.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : info.negativeSign + "Infinity";

    Pattern pattern;
    // The standard form must be tried first: to ParseCustom, "N0" would be the letter N followed
    // by a required digit.
    if (!ParseStandard(format, info, pattern) && !ParseCustom(format, pattern)) {
        pattern = Standard('N', info.numberDecimalDigits);
    }

    Decimal d = ShortestDecimal(std::fabs(value));
    RoundTo(d, pattern.maxDecimals);

    std::string integer;
    // Places past the stored digits are zeros, so "12" with point 4 gives "1200". A point of 0 or
    // less leaves the integer part empty until the padding below.
    for (int i = 0; i < d.point; ++i) {
        integer += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0';
    }
    if (static_cast<int>(integer.size()) < pattern.minInteger) {
        integer.insert(0, static_cast<std::size_t>(pattern.minInteger) - integer.size(), '0');
    }
    std::string fraction;
    for (int i = 0; i < pattern.maxDecimals; ++i) {
        // A negative index is a zero between the point and the first digit: 0.05 has point -1, so
        // its decimals are '0', then '5'.
        const int index = d.point + i;
        fraction += index >= 0 && index < static_cast<int>(d.digits.size())
                        ? d.digits[static_cast<std::size_t>(index)]
                        : '0';
    }
    while (static_cast<int>(fraction.size()) > pattern.minDecimals && fraction.back() == '0')
        fraction.pop_back();

    std::string out = pattern.prefix;
    // The digits are tested after rounding, so -0.001 with "N2" gives "0.00" without a sign. The
    // sign follows the copied prefix.
    if (value < 0 && !d.digits.empty()) out += info.negativeSign;
    out += pattern.grouping ? Group(integer, info) : integer;
    if (!fraction.empty()) out += info.decimalSeparator + fraction;
    out += pattern.suffix;
    return out;
}

}  // namespace

std::string NumberFormatting::Format(double value, std::string_view format,
                                     const platform::NumberFormatInfo& info) {
    return FormatValue(value, format, info);
}

// Kept apart from the double overload so that 2.675f is rounded from "2.675" to 2.68; widened to
// double it would lie just below 2.675 and give 2.67.
std::string NumberFormatting::Format(float value, std::string_view format,
                                     const platform::NumberFormatInfo& info) {
    return FormatValue(value, format, info);
}

std::string NumberFormatting::Format(int value, std::string_view format,
                                     const platform::NumberFormatInfo& info) {
    // Every int is exact in a double and its shortest text is its own digits.
    return FormatValue(static_cast<double>(value), format, info);
}

}  // namespace core
