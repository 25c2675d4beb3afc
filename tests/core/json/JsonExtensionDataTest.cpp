/*
 * Checks the holder that keeps JSON members its record does not describe, so that they survive
 * reading and writing. A Keeper is populated and written again to see where unknown members go;
 * the other tests fill the holder directly through ReadFrom and look at Members().
 */
#include <gtest/gtest.h>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonExtensionData.h"
#include "core/json/JsonSystem.h"

namespace core::json {
namespace {

struct Inner {
    int level = 0;
    template <class V>
    void Describe(V& v) {
        v("level", level);
    }
};

struct Keeper {
    int known = 0;
    Inner inner;
    // For<Keeper>() ties the holder to the members Keeper describes, so "known" and "inner" are
    // not kept here as well.
    JsonExtensionData rest = JsonExtensionData::For<Keeper>();
    template <class V>
    void Describe(V& v) {
        v("known", known);
        v("inner", inner);
        v("", rest);
    }
};

TEST(JsonExtensionDataTest, UnknownMembersComeBackAfterTheKnownOnesAndNestedUnknownsAreDropped) {
    const JsonSystem json(nullptr);
    Keeper keeper;
    ASSERT_TRUE(json.PopulateObject(
        R"({"later":{"a":[1,2]},"known":3,"inner":{"level":2,"gone":1},"n":null})", keeper));
    EXPECT_EQ(keeper.known, 3);
    EXPECT_EQ(json.SerializeObject(keeper).value_or(""),
              R"({"known":3,"inner":{"level":2},"later":{"a":[1,2]},"n":null})");
    // A member written by the record wins over a kept one of the same name.
    JsonExtensionData everything;
    // This holder has no record and so keeps "known":9 too; the written text still has the
    // record's 3, and only "x" is added.
    everything.ReadFrom(Json::parse(R"({"known":9,"x":1})"));
    keeper.rest = everything;
    EXPECT_EQ(json.SerializeObject(keeper).value_or(""), R"({"known":3,"inner":{"level":2},"x":1})");
}

TEST(JsonExtensionDataTest, WithoutItsRecordEveryMemberIsKept) {
    JsonExtensionData data;
    data.ReadFrom(Json::parse(R"({"a":1,"b":2})"));
    EXPECT_EQ(data.Members().size(), 2u);
    // A second read replaces the first, and an array has no members, so the holder ends empty.
    data.ReadFrom(Json::parse("[1]"));
    EXPECT_TRUE(data.empty());
}

TEST(JsonExtensionDataTest, ACopyKeepsItsMembersWhenTheOriginalReadsAgain) {
    JsonExtensionData original;
    EXPECT_TRUE(original.empty());
    EXPECT_EQ(original.Members(), Json::object());
    original.ReadFrom(Json::parse(R"({"a":1})"));
    const JsonExtensionData copy = original;
    // The copy stays at "a" while the original moves on.
    original.ReadFrom(Json::parse(R"({"b":2,"c":3})"));
    EXPECT_EQ(copy.Members().dump(), R"({"a":1})");
    EXPECT_EQ(original.Members().dump(), R"({"b":2,"c":3})");
    // Reading its own members back gives the same members.
    original.ReadFrom(original.Members());
    EXPECT_EQ(original.Members().dump(), R"({"b":2,"c":3})");
}

}  // namespace
}  // namespace core::json
