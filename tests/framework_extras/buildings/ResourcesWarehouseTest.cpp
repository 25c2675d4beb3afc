/*
 * Covers the stock of resources and the conversion of amounts into premium prices. Definitions
 * loaded by Init or InitWithArray supply the starting amounts, the premium resource and the price
 * table of each id. CalculateConversionToPremium looks up the definition and hands its table to
 * one of two pricing functions, which are also tested directly with tables of their own. Spend and
 * Store refuse invalid amounts, while Set writes whatever it is given.
 */
#include <gtest/gtest.h>

#include <limits>

#include "framework_extras/buildings/ResourcesWarehouse.h"
#include "platform/log/LogCapture.h"

namespace framework_extras::buildings {
namespace {

// Ranges and values belong together by index: values[i] is the price at the threshold ranges[i].
// Premium and initial keep their defaults, so a test that needs them sets them afterwards.
ResourceStaticModel Definition(const std::string& id, bool interpolate, std::vector<int32_t> ranges,
                               std::vector<int32_t> values) {
    ResourceStaticModel definition;
    definition.id = id;
    definition.interpolate_conversion = interpolate;
    definition.premium_conversion_range = std::move(ranges);
    definition.premium_conversion_value = std::move(values);
    return definition;
}

TEST(ResourcesWarehouseTest, PricesFollowTheStepAndInterpolatedTables) {
    struct Row {
        int amount, interpolated, step;
    };
    // The step table takes the price of the highest threshold reached, so 59 costs 0 and 1800
    // still costs 1. The interpolated one rounds up: 1800 gives 1 + 9 x 1740 / 3540 = 5.42, hence
    // 6. Beyond the last threshold it follows the last segment, so 7200 gives 19.15, hence 20.
    const Row rows[] = {{0, 0, 0},    {30, 1, 0},     {59, 1, 0},     {60, 1, 1},
                        {1800, 6, 1}, {3600, 10, 10}, {7200, 20, 10}, {1, 1, 0}};
    // No definitions are loaded, as both functions work from the tables passed in.
    const ResourcesWarehouse warehouse;
    for (const Row& row : rows) {
        EXPECT_EQ(warehouse.InterpolatedValueByRange(row.amount, {60, 3600}, {1, 10}), row.interpolated)
            << row.amount;
        EXPECT_EQ(warehouse.ValueByRange(row.amount, {60, 3600}, {1, 10}), row.step) << row.amount;
    }
}

TEST(ResourcesWarehouseTest, ConversionPicksTheTableByDefinitionAndIgnoresNoneAndNegatives) {
    ResourcesWarehouse warehouse;
    warehouse.InitWithArray({Definition("time", true, {60, 3600}, {1, 10}),
                             Definition("wood", false, {60, 3600}, {1, 10}),
                             Definition("none", false, {0}, {50})});

    EXPECT_EQ(warehouse.CalculateConversionToPremium("time", 1800), 6);
    EXPECT_EQ(warehouse.CalculateConversionToPremium("wood", 1800), 1);
    EXPECT_EQ(warehouse.CalculateConversionToPremium("time", -5), 0);
    // The definition above would price this at 50, so the 0 shows that "none" is skipped before
    // its table is read.
    EXPECT_EQ(warehouse.CalculateConversionToPremium("none", 1000), 0);
    EXPECT_EQ(warehouse.CalculateConversionToPremium("undefined", 1000), 0);
}

TEST(ResourcesWarehouseTest, DegenerateTablesPriceWithoutDividingByZero) {
    const ResourcesWarehouse warehouse;
    EXPECT_EQ(warehouse.InterpolatedValueByRange(100, {}, {}), 0);
    EXPECT_EQ(warehouse.ValueByRange(100, {10}, {}), 0);
    // One threshold: the line through the origin and that threshold, also above it.
    EXPECT_EQ(warehouse.InterpolatedValueByRange(100, {100}, {4}), 4);
    EXPECT_EQ(warehouse.InterpolatedValueByRange(250, {100}, {4}), 10);
    // A threshold of 0 gives no line through the origin, since its slope would divide by 0; the
    // price itself is returned.
    EXPECT_EQ(warehouse.InterpolatedValueByRange(5, {0}, {3}), 3);
    // Equal last thresholds, above them.
    EXPECT_EQ(warehouse.InterpolatedValueByRange(200, {100, 100}, {1, 4}), 8);
    // A missing price reads 0; equal thresholds of the step table take the later price.
    EXPECT_EQ(warehouse.ValueByRange(500, {10, 100}, {7}), 0);
    EXPECT_EQ(warehouse.ValueByRange(500, {10, 10}, {1, 2}), 2);
}

TEST(ResourcesWarehouseTest, SpendAndStoreRefuseNegativeAmountsAndShortfalls) {
    ResourcesWarehouse warehouse;
    EXPECT_EQ(warehouse.Get("wood"), 0);
    EXPECT_TRUE(warehouse.Store("wood", 7));
    EXPECT_EQ(warehouse.Get("wood"), 7);
    EXPECT_TRUE(warehouse.Spend("wood", 0));
    EXPECT_FALSE(warehouse.Spend("wood", -5));
    EXPECT_FALSE(warehouse.Store("wood", -5));
    EXPECT_FALSE(warehouse.Spend("wood", 8));
    // None of the three refused calls changed the amount, not even the one that was short by a
    // single unit.
    EXPECT_EQ(warehouse.Get("wood"), 7);
    EXPECT_TRUE(warehouse.Spend("wood", 7));
    EXPECT_EQ(warehouse.Get("wood"), 0);
    warehouse.Set("wood", -3);  // Set takes any value
    EXPECT_EQ(warehouse.Get("wood"), -3);
}

TEST(ResourcesWarehouseTest, StoreSaturatesAtTheLargestAmount) {
    ResourcesWarehouse warehouse;
    warehouse.Set("gold", std::numeric_limits<int32_t>::max() - 1);
    // One unit fits and the other nine are dropped, yet the call reports success. Without the cap
    // the 32-bit sum would overflow.
    EXPECT_TRUE(warehouse.Store("gold", 10));
    EXPECT_EQ(warehouse.Get("gold"), std::numeric_limits<int32_t>::max());
}

TEST(ResourcesWarehouseTest, InitSetsInitialAmountsAndLeavesOtherIds) {
    ResourcesWarehouse warehouse;
    warehouse.Set("stone", 4);
    const char* json =
        R"([{"id":"gems","premium":true,"initial":3},{"id":"wood","initial":50,"premium_conversion_range":[1],
            "premium_conversion_value":[2]}])";
    ASSERT_TRUE(warehouse.Init(json));
    // Moves the amount away from its initial value, so the 50 found later proves that a second
    // Init resets it.
    warehouse.Set("wood", 1);
    ASSERT_TRUE(warehouse.Init(json));
    EXPECT_EQ(warehouse.Get("wood"), 50);
    EXPECT_EQ(warehouse.Get("stone"), 4);
    EXPECT_EQ(warehouse.GetPremiumId(), "gems");
    EXPECT_EQ(warehouse.GetPremium(), 3);
    // The definition names no conversion kind and gets the step table: 2 for any amount from 1. An
    // interpolated table would charge 20 for 10.
    EXPECT_EQ(warehouse.CalculateConversionToPremium("wood", 10), 2);
}

TEST(ResourcesWarehouseTest, WithoutPremiumDefinitionThePremiumIsEmptyAndZero) {
    ResourcesWarehouse warehouse;
    ResourceStaticModel wood = Definition("wood", false, {}, {});
    // A resource with stock but without the premium mark: the premium amount must not fall back to
    // its 9.
    wood.initial = 9;
    warehouse.InitWithArray({wood});
    EXPECT_EQ(warehouse.GetPremiumId(), "");
    EXPECT_EQ(warehouse.GetPremium(), 0);
}

TEST(ResourcesWarehouseTest, TextThatIsNotADefinitionArrayIsLoggedAndLoadsNothing) {
    platform::LogCapture log;
    ResourcesWarehouse warehouse;
    EXPECT_FALSE(warehouse.Init(R"({"id":"wood"})"));
    // This one is an array with a readable id, but the amount has the wrong type. The whole text
    // is rejected, so not even that id is loaded.
    EXPECT_FALSE(warehouse.Init(R"([{"id":"wood","initial":"many"}])"));
    EXPECT_TRUE(warehouse.definitions.empty());
    EXPECT_TRUE(log.ContainsSubstring("ResourcesWarehouse: the resource definitions are not"));
}

}  // namespace
}  // namespace framework_extras::buildings
