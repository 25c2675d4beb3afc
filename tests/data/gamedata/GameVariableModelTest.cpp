/*
 * Builds variables by hand and checks how each typed reader turns the text into a value. A reader
 * looks at the declared type first and parses only when it fits, and both failures answer the
 * caller's default but log different messages. The parsing tables pin down which texts count as
 * valid, and the last test covers text and pictures, which need no parsing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "data/gamedata/GameVariableModel.h"
#include "platform/log/LogCapture.h"

namespace data::gamedata {
namespace {

// The fixed name "v" is part of the log messages that the tests expect, so changing it means
// changing them too.
GameVariableModel Variable(std::string type, std::optional<std::string> value) {
    GameVariableModel variable;
    variable.Name = "v";
    variable.Type = std::move(type);
    variable.Value = std::move(value);
    return variable;
}

const std::string kParseFailure = "Unable to parse server value for v, returning provided default value.";

TEST(GameVariableModel, LongReadsDecimalIntegersWithSignAndWhiteSpace) {
    struct Case {
        std::optional<std::string> value;
        // Since -1 marks the default, no case may use "-1" as a valid text: the check on the log
        // would then expect a failure.
        std::int64_t expected;  // -1 is the default
    };
    // White space around the number and a leading sign are fine, but not a space between sign and
    // digits. One past the largest 64 bit value gives the default instead of wrapping round, and
    // fractions and commas are refused.
    const Case cases[] = {
        {" 42 ", 42},
        {"+7", 7},
        {"\t-15\n", -15},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
        {"-9223372036854775808", std::numeric_limits<std::int64_t>::min()},
        {"9223372036854775808", -1},
        {"4.2", -1},
        {"1,000", -1},
        {"- 4", -1},
        {"", -1},
        {std::nullopt, -1},
    };
    for (const Case& c : cases) {
        platform::LogCapture log;
        EXPECT_EQ(Variable("long", c.value).GetAsLong(-1), c.expected) << c.value.value_or("null");
        // The failure message has to appear for the defaults and must be absent for the values
        // that parse.
        EXPECT_EQ(log.Contains(kParseFailure), c.expected == -1) << c.value.value_or("null");
    }
}

TEST(GameVariableModel, DateTimeReadsTheTwelveHourLayoutWithoutMarker) {
    struct Case {
        std::string value;
        std::optional<platform::DateTime> expected;
    };
    // Hours run from 0 to 12, with 12 read as 0, so "12:15" becomes a quarter past midnight and
    // "17:00" is refused. The layout is strict: two digits for the month, a space in the middle
    // and no white space in front, unlike the number readers. A day that does not exist, such as
    // 30 February, fails too.
    const Case cases[] = {
        {"2024-01-31 09:30", platform::DateTime(2024, 1, 31, 9, 30)},
        {"2024-01-31 12:15", platform::DateTime(2024, 1, 31, 0, 15)},  // 12 is the first hour
        {"2024-01-31 00:05", platform::DateTime(2024, 1, 31, 0, 5)},
        {"2024-01-31 17:00", std::nullopt},
        {"2024-02-30 09:30", std::nullopt},
        {"2024-1-31 09:30", std::nullopt},
        {" 2024-01-31 09:30", std::nullopt},
        {"2024-01-31 09:60", std::nullopt},
        {"2024-01-31T09:30", std::nullopt},
    };
    // Differs from the dates expected above, so a default cannot pass for a parsed value.
    const platform::DateTime fallback = platform::DateTime::UnixEpoch();
    for (const Case& c : cases) {
        platform::LogCapture log;
        EXPECT_EQ(Variable("datetime", c.value).GetAsDateTime(fallback), c.expected.value_or(fallback))
            << c.value;
        EXPECT_EQ(log.Contains(kParseFailure), !c.expected.has_value()) << c.value;
    }
}

TEST(GameVariableModel, DoubleReadsInvariantNumbersWithThousandsCommas) {
    struct Case {
        std::string value;
        std::optional<double> expected;
    };
    // Commas are dropped wherever they follow a digit, without checking groups of three: "1,2,3"
    // is 123 and "1,5" is 15, not one and a half. A comma in front of the first digit fails.
    const Case cases[] = {
        {"1,250.5", 1250.5},     {" -0.25 ", -0.25},    {"+3", 3.0},
        {"1e3", 1000.0},         {".5", 0.5},           {"1,2,3", 123.0},
        {"1,5", 15.0},           {",5", std::nullopt},  {"1.5.5", std::nullopt},
        {"1 250", std::nullopt}, {"+-5", std::nullopt}, {"", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const Case& c : cases) {
        platform::LogCapture log;
        // Exact comparison works because values such as 1250.5 and -0.25 have an exact binary
        // form.
        EXPECT_EQ(Variable("float", c.value).GetAsDouble(-1.0), c.expected.value_or(-1.0)) << c.value;
        EXPECT_EQ(log.Contains(kParseFailure), !c.expected.has_value()) << c.value;
    }
}

TEST(GameVariableModel, AMismatchedTypeLogsAndAnswersTheDefault) {
    struct Case {
        std::string type;
        std::string message;
        // A plain function pointer is enough, as the lambdas below capture nothing.
        bool (*readsDefault)(const GameVariableModel&);
    };
    // Type names are matched exactly: "Datetime" is not "datetime", and a number with a fraction
    // is declared as "float", so "double" is a mismatch even for GetAsDouble.
    const Case cases[] = {
        {"string", "Trying to read v as an int variable, it's of type string. Returning default value",
         [](const GameVariableModel& v) { return v.GetAsLong(5) == 5; }},
        {"long", "Trying to read v as an string variable, it's of type long. Returning default value",
         [](const GameVariableModel& v) { return v.GetAsString("d") == "d"; }},
        {"Datetime",
         "Trying to read v as an DateTime variable, it's of type Datetime. Returning default value",
         [](const GameVariableModel& v) {
             return v.GetAsDateTime(platform::DateTime()) == platform::DateTime();
         }},
        {"double", "Trying to read v as an double variable, it's of type double. Returning default value",
         [](const GameVariableModel& v) { return v.GetAsDouble(2.5) == 2.5; }},
        {"string", "Trying to read v as an sprite variable, it's of type string. Returning default value",
         [](const GameVariableModel& v) { return v.GetAsSprite(nullptr) == nullptr; }},
    };
    for (const Case& c : cases) {
        platform::LogCapture log;
        // The value "1" would parse as a number, so for the numeric readers it is the type alone
        // that leads to the default.
        EXPECT_TRUE(c.readsDefault(Variable(c.type, "1"))) << c.message;
        EXPECT_TRUE(log.Contains(c.message)) << c.message;
        // One error means that the reader stopped at the type and did not go on to report a parse
        // failure.
        EXPECT_EQ(log.Count(platform::LogType::Error), 1);
    }
}

TEST(GameVariableModel, TextReadsAsItIsAndPicturesOnceSet) {
    EXPECT_EQ(Variable("string", "hello").GetAsString("d"), "hello");
    EXPECT_EQ(Variable("string", std::nullopt).GetAsString("d"), std::nullopt);  // none, not the default

    GameVariableModel image = Variable("image", "pics/banner.png");
    const auto fallback = std::make_shared<Sprite>(std::make_shared<Picture>());
    platform::LogCapture log;
    // The value only names the picture. Until SetFinalImage has been called there is nothing to
    // show, so the default is returned and the log says so.
    EXPECT_EQ(image.GetAsSprite(fallback), fallback);
    EXPECT_TRUE(log.Contains("Unable to download image for v, returning provided default value."));
    const auto downloaded = std::make_shared<Sprite>(std::make_shared<Picture>());
    image.SetFinalImage(downloaded);
    EXPECT_EQ(image.GetAsSprite(fallback), downloaded);
}

}  // namespace
}  // namespace data::gamedata
