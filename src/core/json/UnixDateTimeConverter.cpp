/*
 * Converts between DateTime ticks and whole Unix seconds by shifting by the epoch and scaling by
 * the ticks in a second. Both directions check their range before the arithmetic that depends on
 * it.
 */
#include "core/json/UnixDateTimeConverter.h"

#include <cstdint>
#include <limits>
#include <string>

#include "core/json/Json.h"
#include "core/json/JsonError.h"
#include "core/json/JsonScalars.h"

namespace core::json {

namespace {
constexpr std::int64_t TicksPerSecond = 10'000'000;
// The last tick of 9999-12-31, the end of the calendar DateTime covers.
constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
}  // namespace

Json UnixDateTimeConverter::Write(const platform::DateTime& date) {
    const std::int64_t sinceEpoch = date.Ticks() - platform::DateTime::UnixEpochTicks;
    // Must come before the division, which rounds toward zero: half a second before the epoch,
    // -5,000,000 ticks, would otherwise be written as 0.
    if (sinceEpoch < 0) throw JsonError("Unix epoc starts January 1st, 1970");
    return sinceEpoch / TicksPerSecond;
}

platform::DateTime UnixDateTimeConverter::Read(const Json& token) {
    if (!token.is_number_integer()) {
        throw JsonError("Unexpected token parsing date. Expected Integer, got " +
                        std::string(TokenKindName(token)) + ".");
    }
    // The lower bound is tick zero, so negative seconds do read as dates before 1970, although
    // Write refuses such dates.
    constexpr std::int64_t minSeconds = -platform::DateTime::UnixEpochTicks / TicksPerSecond;
    constexpr std::int64_t maxSeconds = (MaxTicks - platform::DateTime::UnixEpochTicks) / TicksPerSecond;
    // An unsigned value too big for 64 signed bits would wrap when converted: 18446744073709551615
    // would become -1 and pass as a valid date. Replacing it with the largest signed value makes
    // the range check below reject it.
    const bool tooLarge =
        token.is_number_unsigned() && token.get<std::uint64_t>() > static_cast<std::uint64_t>(maxSeconds);
    const std::int64_t seconds =
        tooLarge ? std::numeric_limits<std::int64_t>::max() : token.get<std::int64_t>();
    if (seconds < minSeconds || seconds > maxSeconds) {
        throw JsonError("Unix time " + token.dump() + " is outside the range of dates.");
    }
    return platform::DateTime(platform::DateTime::UnixEpochTicks + seconds * TicksPerSecond);
}

}  // namespace core::json
