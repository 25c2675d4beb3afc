// Unix-seconds clocks, extreme authored values and per-level lists shorter than the levels read.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/buildings/EngineFixture.h"

namespace framework_extras::buildings {
namespace {

using testing::Engine;
// The top of the 32-bit range that times and amounts are held in. Results that would pass it are
// expected to stop here.
constexpr int32_t Max = std::numeric_limits<int32_t>::max();
// A clock reading in Unix seconds. It leaves 447,483,647 seconds before Max, so adding a long
// authored duration to it leaves the 32-bit range.
constexpr int32_t UnixNow = 1'700'000'000;

// Registers a building that is not under construction and returns the very record the controller
// works on, so a test can set fields and read results through the pointer. SetData adds to the
// registered instances, so the fixture's main building stays, without which Build is refused.
std::shared_ptr<BuildingDynamicModel> Idle(Engine& engine, int level) {
    auto data = std::make_shared<BuildingDynamicModel>();
    data->id = "a";
    data->templateId = "T";
    data->level = level;
    engine.controller.SetData({data});
    return data;
}

// Output is counted from time 0 to 1,700,000,000 at a rate of a million, far beyond int32_t. The
// amount must stop at the storage size, and the time that stands for the unpaid rest must stop at
// the lowest int32_t.
TEST(AuthoredLimitsTest, ProductionFromTheStartOfUnixTimeSaturatesInsteadOfOverflowing) {
    Engine engine;
    engine.model->resource_production[0] = 1'000'000;
    engine.model->resource_storage[0] = Max;
    engine.model->boost_duration = Max;
    engine.model->boost_factor = 3;
    const auto a = Idle(engine, 0);
    // The window ends at 1,699,999,990 + 2,147,483,647 = 3,847,483,637. A 32-bit sum would wrap to
    // a negative time and end the boost at once. Ten seconds have passed, hence Max - 10
    // remaining.
    a->boostStartTime = UnixNow - 10;
    a->bIsBoosted = 1;
    engine.controller.UpdateTime(UnixNow);
    EXPECT_EQ(engine.controller.ProduceResources("a"), Max);
    EXPECT_EQ(a->storedResources, Max);
    EXPECT_EQ(a->lastProductionTime, std::numeric_limits<int32_t>::min());  // far more is still pending
    // The window ends past the 32-bit range: the boost still runs.
    EXPECT_EQ(engine.controller.CalculateRemainingBoostTime("a"), Max - 10);
    EXPECT_TRUE(engine.controller.UpdateBoostState("a"));
}

TEST(AuthoredLimitsTest, AHugeBoostFactorOrNanFactorYieldsAnInRangeAmount) {
    for (const double factor : {1e300, std::numeric_limits<double>::quiet_NaN()}) {
        Engine engine;
        engine.model->boost_duration = 3600;
        engine.model->boost_factor = factor;
        engine.model->resource_storage[0] = Max;
        const auto a = Idle(engine, 0);
        engine.controller.UpdateTime(3600);
        const int32_t produced = engine.controller.ProduceResources("a");
        // Converting NaN or a too large double to int32_t is undefined in C++, so the test pins no
        // exact amount, only that it is not negative and that the stored amount equals the
        // returned one. The comparison works because each round starts with a new building.
        EXPECT_GE(produced, 0);
        EXPECT_EQ(a->storedResources, produced);
    }
}

// Building starts at 1,700,000,000 and lasts 2,147,483,647 seconds, so it is due at 3,847,483,647.
// Wrapped to 32 bits that would be -447,483,649, which any clock has already passed, and the level
// would be finished for free.
TEST(AuthoredLimitsTest, DueTimesPastTheRangeNeverWrapToThePast) {
    Engine engine;
    engine.model->build_duration[1] = Max;
    engine.warehouse.Set("wood", 10);
    const auto a = Idle(engine, 0);
    engine.controller.UpdateTime(UnixNow);
    ASSERT_TRUE(engine.controller.Build("a", 1));
    engine.controller.UpdateTime(Max);
    EXPECT_FALSE(engine.controller.CheckBuildCompletion("a"));
    EXPECT_FALSE(engine.controller.FinishBuild("a"));
    EXPECT_EQ(engine.Code(), 202);
    // At clock Max, 447,483,647 seconds have passed. Max minus that leaves 1,700,000,000, which
    // happens to equal UnixNow.
    EXPECT_EQ(engine.controller.CalculateBuildRemainingTime("a", 1), UnixNow);
    EXPECT_EQ(a->level, 0);
}

// Duration and wood cost both sit at the top of the range, so the premium price has no room in
// int32_t. It must stay at Max, since a wrapped sum could come out small or negative.
TEST(AuthoredLimitsTest, PricesOfExtremeAmountsSaturate) {
    Engine engine;
    engine.model->build_duration[0] = Max;
    engine.model->build_cost_1[0] = Max;
    ResourceStaticModel& wood = engine.warehouse.definitions["wood"];
    wood.interpolate_conversion = true;
    wood.premium_conversion_value = {1000};
    EXPECT_EQ(engine.controller.CalculateCreatePremiumCost("T"), Max);
}

TEST(AuthoredLimitsTest, ShortListsRefuseWhereTheOperationNeedsTheEntry) {
    struct Row {
        const char* name;
        int level;
        // Copied to bIsBuilding, so a row can put the instance under construction without going
        // through Build.
        int building;
        std::function<void(BuildingStaticModel&)> shorten;
        std::function<bool(BuildingsController&)> run;
        int code;
    };
    // Levels count from 0 and the template has three, so level 2 is the last. Resizing the
    // durations to 1 keeps only level 0's entry, and a step to level 1 finds none. Code 203 is an
    // invalid definition, 207 the maximum level. The last row turns a negative remaining time into
    // false, so it can share the refusal check.
    const Row rows[] = {
        {"build a level without duration", 0, 0, [](BuildingStaticModel& m) { m.build_duration.resize(1); },
         [](BuildingsController& c) { return c.Build("a", 1); }, 203},
        {"instant build without duration", 0, 0, [](BuildingStaticModel& m) { m.build_duration.resize(1); },
         [](BuildingsController& c) { return c.BuildInstantly("a", 1); }, 203},
        {"finish at the last level", 2, 1, [](BuildingStaticModel&) {},
         [](BuildingsController& c) { return c.FinishBuild("a"); }, 207},
        {"instant finish at the last level", 2, 1, [](BuildingStaticModel&) {},
         [](BuildingsController& c) { return c.FinishBuildInstantly("a"); }, 207},
        {"completion at the last level", 2, 0, [](BuildingStaticModel&) {},
         [](BuildingsController& c) { return c.CheckBuildCompletion("a"); }, 207},
        {"finish without duration", 0, 1, [](BuildingStaticModel& m) { m.build_duration.resize(1); },
         [](BuildingsController& c) { return c.FinishBuild("a"); }, 203},
        {"boost without price", 0, 0, [](BuildingStaticModel& m) { m.boost_cost.clear(); },
         [](BuildingsController& c) { return c.BoostProduction("a"); }, 203},
        {"remaining time without duration", 0, 0, [](BuildingStaticModel& m) { m.build_duration.clear(); },
         [](BuildingsController& c) { return c.CalculateBuildRemainingTime("a", 0) >= 0; }, 203},
    };
    for (const Row& row : rows) {
        Engine engine;
        engine.warehouse.Set("wood", 100);
        engine.warehouse.Set("gems", 100);
        row.shorten(*engine.model);
        const auto a = Idle(engine, row.level);
        a->bIsBuilding = row.building;
        // Copies by value, because the controller changes the record behind the pointer in place.
        // Comparing through the pointer alone would compare the record with itself.
        const BuildingDynamicModel before = *a;
        const auto amounts = engine.warehouse.resources;
        EXPECT_FALSE(row.run(engine.controller)) << row.name;
        EXPECT_EQ(engine.Code(), row.code) << row.name;
        EXPECT_EQ(a->level, before.level) << row.name;
        EXPECT_EQ(a->bIsBuilding, before.bIsBuilding) << row.name;
        EXPECT_EQ(engine.warehouse.resources, amounts) << row.name;
    }
}

// Lists that are only read for a default may be empty: a missing second resource reads as "none",
// a missing amount, reward or storage as 0. The 20 wood pays for two levels at 10 each, the
// creation and the later Build.
TEST(AuthoredLimitsTest, ShortListsReadAsNoneOrZeroWhereADefaultServes) {
    Engine engine;
    BuildingsController& controller = engine.controller;
    engine.model->resource_storage.clear();
    engine.model->resource_produced.clear();
    engine.model->build_resource_2.clear();
    engine.model->build_cost_2.clear();
    engine.model->experience_reward.clear();
    engine.warehouse.Set("wood", 20);
    ASSERT_TRUE(controller.Create("a", "T"));
    EXPECT_EQ(controller.lastOperation->resources, (std::vector<std::string>{"wood", "none"}));
    controller.UpdateTime(10);
    ASSERT_TRUE(controller.FinishBuild("a"));
    EXPECT_EQ(controller.lastOperation->xp, 0);
    EXPECT_EQ(controller.CalculateMaxCapacity(""), 0);
    controller.UpdateTime(3600);
    EXPECT_EQ(controller.ProduceResources("a"), 0);  // no storage: no room
    ASSERT_TRUE(controller.Build("a", 1));
    EXPECT_TRUE(controller.CancelBuild("a"));
}

}  // namespace
}  // namespace framework_extras::buildings
