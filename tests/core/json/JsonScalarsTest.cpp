/*
 * Pins the conversions between C++ scalars and Json nodes: the exact text written for floats and
 * non-finite numbers, and which tokens each reader takes or refuses with JsonError.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/json/Json.h"
#include "core/json/JsonScalars.h"

namespace core::json {
namespace {

TEST(JsonScalarsTest, FloatsAreWrittenInTheirShortestRoundTripForm) {
    // 0.1f widened to double would print as 0.10000000149011612, so the shortest digits must come
    // from the float itself. The other rows reach the largest float and the smallest denormal.
    const std::pair<float, const char*> rows[] = {
        {0.1f, "0.1"},     {1.5f, "1.5"},
        {-2.0f, "-2.0"},   {3.4028235e38f, "3.4028235e+38"},
        {1e-45f, "1e-45"}, {16777216.f, "16777216.0"},
    };
    for (const auto& [value, text] : rows) {
        const Json node = FloatToJson(value);
        EXPECT_EQ(node.dump(), text);
        EXPECT_EQ(ReadFloat(Json::parse(node.dump())), value) << text;
    }
}

TEST(JsonScalarsTest, NumbersBeyondTheFloatRangeFail) {
    // 1e39 is an ordinary double but lies above the float maximum of about 3.4e38; it must fail
    // instead of turning into infinity.
    EXPECT_THROW(ReadFloat(Json(1e39)), JsonError);
    EXPECT_THROW(ReadFloat(Json(-1e39)), JsonError);
}

TEST(JsonScalarsTest, NonFiniteNumbersAreWrittenAsTextAndReadBack) {
    EXPECT_EQ(FloatToJson(NAN).dump(), "\"NaN\"");
    EXPECT_EQ(DoubleToJson(-INFINITY).dump(), "\"-Infinity\"");
    EXPECT_TRUE(std::isnan(ReadFloat(Json("NaN"))));
    EXPECT_EQ(ReadDouble(Json("Infinity")), INFINITY);
}

TEST(JsonScalarsTest, IntegersReadFromWholeNumbersAndNumericTextOnly) {
    EXPECT_EQ(ReadInteger<int>(Json(7)), 7);
    EXPECT_EQ(ReadInteger<int>(Json(7.0)), 7);
    EXPECT_EQ(ReadInteger<int>(Json("-12")), -12);
    EXPECT_EQ(ReadInteger<std::int64_t>(Json(4102444800LL)), 4102444800LL);
    // 3000000000 is whole but exceeds 2147483647, the maximum of a 32-bit int.
    for (const Json& bad :
         {Json(1.5), Json("1.5"), Json("x"), Json(nullptr), Json(true), Json::array(), Json(3000000000LL)}) {
        EXPECT_THROW(ReadInteger<int>(bad), JsonError) << bad.dump();
    }
    EXPECT_THROW(ReadInteger<unsigned>(Json(-1)), JsonError);
}

TEST(JsonScalarsTest, TextAndBooleansHaveTheirLenientForms) {
    // Null is empty text here, yet ReadBool below refuses it.
    EXPECT_EQ(ReadText(Json(nullptr)), "");
    EXPECT_EQ(ReadText(Json(5)), "5");
    EXPECT_THROW(ReadText(Json::object()), JsonError);
    EXPECT_TRUE(ReadBool(Json("True")));
    EXPECT_FALSE(ReadBool(Json(0)));
    EXPECT_THROW(ReadBool(Json(nullptr)), JsonError);
    EXPECT_THROW(ReadBool(Json("yes")), JsonError);
}

}  // namespace
}  // namespace core::json
