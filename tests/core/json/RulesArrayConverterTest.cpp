/*
 * Checks the converter for arrays of untyped scalars, first by calling its Write and Read directly
 * and then through JsonSystem, where a nested record or list must fail the whole serialization.
 */
#include <gtest/gtest.h>

#include "core/json/IJsonSystemJson.h"
#include "core/json/JsonSystem.h"
#include "core/json/RulesArrayConverter.h"
#include "platform/log/LogCapture.h"

namespace core::json {
namespace {

struct Rule {
    int level = 0;
    template <class V>
    void Describe(V& v) {
        v("level", level);
    }
};

struct Building {
    RulesArray costs;
    template <class V>
    void Describe(V& v) {
        v("costs", costs);
    }
};

TEST(RulesArrayConverterTest, WritesPlainElementsAndReadsUntypedOnes) {
    const RulesArray array(
        {UntypedValue(1), UntypedValue(2.5), UntypedValue("gold"), UntypedValue(true), UntypedValue()});
    EXPECT_EQ(RulesArrayConverter::Write(array).dump(), R"([1,2.5,"gold",true,null])");

    const RulesArray back = RulesArrayConverter::Read(Json::parse(R"([5000000000,0.5,"x",false,null])"));
    ASSERT_EQ(back.values.size(), 5u);
    // 5000000000 does not fit in 32 bits; a whole number is held as a 64-bit integer and one with
    // a fraction as a double.
    EXPECT_EQ(*back.values[0].Get<std::int64_t>(), 5000000000LL);
    EXPECT_EQ(*back.values[1].Get<double>(), 0.5);
    EXPECT_EQ(*back.values[2].Get<std::string>(), "x");
    EXPECT_FALSE(*back.values[3].Get<bool>());
    EXPECT_TRUE(back.values[4].IsNull());
    // Only an array is accepted; an object is refused even when it is empty.
    EXPECT_THROW(RulesArrayConverter::Read(Json::object()), JsonError);
}

TEST(RulesArrayConverterTest, AnArrayHoldingARecordOrAListCannotBeWritten) {
    platform::LogCapture log;
    JsonSystem json(nullptr);
    json.Types().Register<Rule>("Test.Rule, tests");
    for (UntypedValue nested : {UntypedValue(Rule{}), UntypedValue(std::vector<int>{1})}) {
        Building building;
        // The leading 1 can be written, so the failure has to name index 1, counted from zero.
        building.costs.values = {UntypedValue(1), nested};
        EXPECT_FALSE(json.SerializeObject(building).has_value());
    }
    EXPECT_TRUE(log.ContainsSubstring("element 1 is a list or a record. Path 'costs'."));
}

}  // namespace
}  // namespace core::json
