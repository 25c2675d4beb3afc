/*
 * Covers the operations that replace waiting with a premium payment: creating, upgrading and
 * finishing at once. The tests put exact amounts into the warehouse of a fresh engine, run an
 * operation, then read back the level, the remaining amounts and lastOperation. Later calls
 * replace lastOperation, so its checks must come before the next operation. Time stands at 0 until
 * UpdateTime moves it, so a construction started without such a call still has its full duration
 * left.
 */
#include <gtest/gtest.h>

#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/buildings/EngineFixture.h"

namespace framework_extras::buildings {
namespace {

using testing::Engine;

// Template "T" with a builder requirement; level prices: 10 s (1 gem) + 10 wood (1 gem) = 2.
struct InstantEngine : Engine {
    // The controller holds the same template object, so changing it after the base constructor has
    // registered it still takes effect. The main building uses its own template and needs no
    // builder.
    InstantEngine() { model->worker_required = "builder"; }
};

TEST(InstantOperationsTest, PricesConvertTheDurationAndBothCosts) {
    InstantEngine engine;
    BuildingsController& controller = engine.controller;
    // Changes level 1 alone: creation is priced from entry 0 and stays at 2, while the upgrade to
    // level 1 costs 360 for 3600 s plus 1 for the wood, 361 in all.
    engine.model->build_duration[1] = 3600;
    EXPECT_EQ(controller.CalculateCreatePremiumCost("T"), 2);
    EXPECT_EQ(controller.lastOperation->buildingDataId, std::nullopt);
    EXPECT_EQ(controller.lastOperation->buildingTemplateId, "T");
    EXPECT_EQ(controller.CalculateCreatePremiumCost("X"), -1);
    EXPECT_EQ(engine.Code(), 211);
    EXPECT_EQ(controller.CalculateBuildPremiumCost("a", 1), -1);
    EXPECT_EQ(engine.Code(), 213);

    // Exactly the creation price, so the instant creation leaves no gems. The price queries that
    // follow need none.
    engine.warehouse.Set("gems", 2);
    ASSERT_TRUE(controller.CreateInstantly("a", "T"));
    EXPECT_EQ(controller.CalculateBuildPremiumCost("a", 1), 361);
    EXPECT_EQ(controller.CalculateBuildPremiumCost("a", 9), 2);  // clamped to the last level
}

TEST(InstantOperationsTest, AnInstantCreationSpendsOnlyPremiumAndNeedsNoFreeWorker) {
    InstantEngine engine;
    BuildingsController& controller = engine.controller;
    engine.warehouse.Set("gems", 5);
    engine.warehouse.Set("wood", 10);
    ASSERT_TRUE(controller.CreateInstantly("a", "T"));
    EXPECT_EQ(engine.Data("a").level, 0);
    EXPECT_EQ(engine.Data("a").bIsBuilding, 0);
    EXPECT_EQ(engine.warehouse.Get("gems"), 3);
    EXPECT_EQ(engine.warehouse.Get("wood"), 10);
    EXPECT_EQ(engine.warehouse.Get("builder"), 0);
    EXPECT_EQ(controller.lastOperation->resources, (std::vector<std::string>{"gems"}));
    EXPECT_EQ(controller.lastOperation->amounts, (std::vector<int32_t>{2}));
    // The template grants 100 for level 0, yet an instant creation records no experience; the
    // instant upgrade in the next test does record its 101.
    EXPECT_EQ(controller.lastOperation->xp, 0);

    engine.warehouse.Set("builder", 1);
    ASSERT_TRUE(controller.CreateInstantly("b", "T"));
    EXPECT_EQ(engine.warehouse.Get("builder"), 1);
}

// A duration of 0 is tested beside 10 because a level without build time could take another path.
// No builder is ever stored here, so a count other than 0 afterwards would mean that the upgrade
// returned a worker it had not taken.
TEST(InstantOperationsTest, AnInstantUpgradeLeavesTheWorkersAsItFoundThemWhateverItsDuration) {
    for (const int duration : {0, 10}) {
        InstantEngine engine;
        BuildingsController& controller = engine.controller;
        engine.model->build_duration[1] = duration;
        engine.warehouse.Set("gems", 10);
        ASSERT_TRUE(controller.CreateInstantly("a", "T"));
        ASSERT_TRUE(controller.BuildInstantly("a", 1)) << duration;
        EXPECT_EQ(engine.Data("a").level, 1) << duration;
        EXPECT_EQ(engine.Data("a").bIsBuilding, 0) << duration;
        EXPECT_EQ(engine.warehouse.Get("builder"), 0) << duration;
        EXPECT_EQ(controller.lastOperation->xp, 101) << duration;
    }
}

TEST(InstantOperationsTest, FreeInstantOperationsRecordTheirPriceDifferently) {
    InstantEngine engine;
    BuildingsController& controller = engine.controller;
    engine.warehouse.Set("gems", 7);
    ASSERT_TRUE(controller.CreateInstantly("a", "T", false));
    EXPECT_EQ(controller.lastOperation->amounts, (std::vector<int32_t>{2}));  // the price, though free
    ASSERT_TRUE(controller.BuildInstantly("a", 1, false));
    EXPECT_EQ(controller.lastOperation->resources, (std::vector<std::string>{"gems"}));
    EXPECT_EQ(controller.lastOperation->amounts, (std::vector<int32_t>{0}));
    // The ordinary Build does take a builder and 10 wood. Finishing it must give the builder back,
    // which the last check of this test confirms.
    engine.warehouse.Set("builder", 1);
    engine.warehouse.Set("wood", 10);
    ASSERT_TRUE(controller.Build("a", 2));
    ASSERT_TRUE(controller.FinishBuildInstantly("a", false));
    EXPECT_EQ(controller.lastOperation->amounts, (std::vector<int32_t>{1}));  // 10 s left
    EXPECT_EQ(controller.lastOperation->xp, 102);
    EXPECT_EQ(engine.warehouse.Get("gems"), 7);
    EXPECT_EQ(engine.warehouse.Get("builder"), 1);
}

TEST(InstantOperationsTest, FinishingEarlyPaysTheRemainingTimeAndAnOverdueFinishIsFree) {
    InstantEngine engine;
    BuildingsController& controller = engine.controller;
    engine.model->build_duration[0] = 100;
    engine.warehouse.Set("builder", 1);
    engine.warehouse.Set("wood", 10);
    ASSERT_TRUE(controller.Create("a", "T"));
    controller.UpdateTime(40);
    // At 40 s of 100 there are 60 s left. The time table rises by 359 gems over 3590 s, so the
    // price is 1 + 50 x 0.1 = 6, and with no gems stored the finish is refused.
    EXPECT_EQ(controller.CalculateFinishPremiumCost("a", 0), 6);
    EXPECT_FALSE(controller.FinishBuildInstantly("a"));
    EXPECT_EQ(engine.Code(), 201);
    controller.UpdateTime(150);
    EXPECT_EQ(controller.CalculateFinishPremiumCost("a", 0), 0);
    ASSERT_TRUE(controller.FinishBuildInstantly("a"));
    EXPECT_EQ(engine.Data("a").level, 0);
    // Production starts from the moment of finishing, 150, not from the due time of 100, so the 50
    // overdue seconds yield nothing.
    EXPECT_EQ(engine.Data("a").lastProductionTime, 150);
    EXPECT_EQ(engine.warehouse.Get("builder"), 1);
    EXPECT_FALSE(controller.FinishBuildInstantly("a"));
    EXPECT_EQ(engine.Code(), 216);
}

TEST(InstantOperationsTest, AnInstantUpgradeEndsABoostAndRestartsProduction) {
    InstantEngine engine;
    BuildingsController& controller = engine.controller;
    engine.warehouse.Set("gems", 20);
    ASSERT_TRUE(controller.CreateInstantly("a", "T"));
    // Set after the creation and before the boost. Bought at 30, the boost would last until 1030,
    // so its end at 60 can come only from the upgrade.
    engine.model->boost_duration = 1000;
    controller.UpdateTime(30);
    ASSERT_TRUE(controller.BoostProduction("a"));
    controller.UpdateTime(60);
    ASSERT_TRUE(controller.BuildInstantly("a", 1));
    EXPECT_EQ(engine.Data("a").bIsBoosted, 0);
    EXPECT_EQ(engine.Data("a").lastProductionTime, 60);
}

}  // namespace
}  // namespace framework_extras::buildings
