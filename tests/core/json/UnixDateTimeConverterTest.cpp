/*
 * Checks the conversion between dates and whole seconds since 1 January 1970, including the exact
 * error texts and the limits of the calendar.
 */
#include <gtest/gtest.h>

#include "core/json/Json.h"
#include "core/json/JsonError.h"
#include "core/json/UnixDateTimeConverter.h"

namespace core::json {
namespace {

using platform::DateTime;

TEST(UnixDateTimeConverterTest, WritesWholeSecondsSinceTheEpoch) {
    struct Row {
        DateTime date;
        std::int64_t seconds;
    };
    // One TimeSpan unit is 100 nanoseconds, so 9'000'000 is 0.9 s; it is cut off, not rounded up
    // to 86401.
    const Row rows[] = {
        {DateTime(1970, 1, 1), 0},
        {DateTime(1970, 1, 2) + platform::TimeSpan(9'000'000), 86400},  // 0.9 s dropped
        {DateTime(2038, 1, 19, 3, 14, 8), 2147483648LL},                // past 32 bits
    };
    for (const Row& row : rows) EXPECT_EQ(UnixDateTimeConverter::Write(row.date), Json(row.seconds));
}

TEST(UnixDateTimeConverterTest, RefusesADateBeforeTheEpoch) {
    try {
        UnixDateTimeConverter::Write(DateTime(1970, 1, 1) - platform::TimeSpan::FromSeconds(1));
        FAIL() << "expected an error";
    } catch (const JsonError& e) {
        EXPECT_STREQ(e.what(), "Unix epoc starts January 1st, 1970");
    }
}

TEST(UnixDateTimeConverterTest, ReadsIntegersOnlyAndNamesTheTokenKindOtherwise) {
    EXPECT_EQ(UnixDateTimeConverter::Read(Json(86400)), DateTime(1970, 1, 2));
    // Reading goes back past the epoch although writing refuses such dates: -86400 is one day
    // earlier.
    EXPECT_EQ(UnixDateTimeConverter::Read(Json(-86400)), DateTime(1969, 12, 31));

    const std::pair<Json, const char*> refused[] = {
        {Json("86400"), "String"}, {Json(nullptr), "Null"},         {Json(1.5), "Float"},
        {Json(true), "Boolean"},   {Json::object(), "StartObject"}, {Json::array(), "StartArray"},
    };
    for (const auto& [token, kind] : refused) {
        try {
            UnixDateTimeConverter::Read(token);
            // ADD_FAILURE lets the remaining rows run, whereas FAIL would leave the test at once.
            ADD_FAILURE() << "expected an error for " << token.dump();
        } catch (const JsonError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("Unexpected token parsing date. Expected Integer, got ") + kind + ".");
        }
    }
}

TEST(UnixDateTimeConverterTest, RefusesSecondsOutsideTheCalendar) {
    EXPECT_THROW(UnixDateTimeConverter::Read(Json(std::numeric_limits<std::int64_t>::max())), JsonError);
    // Cast to a signed 64-bit integer this value would become -1, a valid date one second before
    // the epoch, so it has to be refused before any such cast.
    EXPECT_THROW(UnixDateTimeConverter::Read(Json(std::numeric_limits<std::uint64_t>::max())), JsonError);
    EXPECT_THROW(UnixDateTimeConverter::Read(Json(-62135596801LL)), JsonError);  // before year 1
}

}  // namespace
}  // namespace core::json
