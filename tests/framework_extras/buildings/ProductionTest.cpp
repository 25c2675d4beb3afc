/*
 * Covers what a building yields over time: the production formulas, the move of output into the
 * building's own store, collection, boosts, removal and the totals over several buildings. Rates
 * are per hour, and lastProductionTime marks up to which second output has been credited. A pass
 * credits whole units and moves that clock by the time they took, so whatever is not credited
 * stays pending. Most tests inject a ready instance through SetData, which avoids paying and
 * waiting for a construction.
 */
#include <gtest/gtest.h>

#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/buildings/EngineFixture.h"

namespace framework_extras::buildings {
namespace {

using testing::Engine;

// An idle level-0 instance "a" of "T", its production clock at 0.
struct ProductionEngine : Engine {
    // ownStorage selects one of two rules: true limits the store by its own content, false also
    // counts what the warehouse holds. ProduceAt reads the same flag to pick the matching call,
    // since the engine refuses the call of the other rule with 202.
    ProductionEngine(int rate, int storage, bool ownStorage = true) {
        model->resource_production[0] = rate;
        model->resource_storage[0] = storage;
        model->produce_when_full = ownStorage;
        auto data = std::make_shared<BuildingDynamicModel>();
        data->id = "a";
        data->templateId = "T";
        controller.SetData({data});
    }
    BuildingDynamicModel& A() { return Data("a"); }
    int32_t ProduceAt(int32_t time) {
        controller.UpdateTime(time);
        return model->produce_when_full ? controller.ProduceResources("a")
                                        : controller.ProduceCombinedResources("a");
    }
};

TEST(ProductionTest, FormulasGiveTheWorkedValues) {
    using C = BuildingsController;
    // The result is the extra output of the boost, not the total; at factor 2 it equals the
    // regular output of the overlapping time. Elapsed time counts where it meets the window from
    // start to start + 3600: from 1800 to 2160 that is 360 s, or 1 unit at 10 per hour. A window
    // still ahead, or one that ended before last, gives 0.
    struct Boosted {
        int last, start, now;
        double expected;
    };
    for (const Boosted& row :
         {Boosted{0, 0, 3600, 10}, Boosted{0, 7200, 3600, 0}, Boosted{0, 0, 1800, 5},
          Boosted{1800, 0, 2160, 1}, Boosted{4000, 0, 10000, 0}, Boosted{0, 0, 3601, 10}}) {
        EXPECT_DOUBLE_EQ(C::CalculateBoostedProduction(10, row.last, row.start, 3600, 2, row.now),
                         row.expected)
            << row.last << " " << row.start << " " << row.now;
    }
    // Regular output of 10 for the whole hour plus 5 extra for the second half, when the boost
    // runs.
    EXPECT_DOUBLE_EQ(C::CalculateProduction(10, 0, 1800, 1800, 2, 3600), 15);
    EXPECT_DOUBLE_EQ(C::CalculateRegularProduction(10, 0, 360), 1);
    // The formula does not clamp time that runs backwards; callers get a negative amount.
    EXPECT_DOUBLE_EQ(C::CalculateRegularProduction(10, 3600, 0), -10);
}

TEST(ProductionTest, TheFractionOfAUnitCarriesOverToTheNextPass) {
    ProductionEngine engine(2, 10);
    EXPECT_EQ(engine.ProduceAt(2700), 1);
    // At 2 per hour a unit takes 1800 s. After 2700 s there are 1.5 units: one is credited and the
    // clock stops at 1800, so the remaining 900 s count towards the unit completed at 3600. Moving
    // the clock to 2700 would lose that half unit.
    EXPECT_EQ(engine.A().lastProductionTime, 1800);
    EXPECT_EQ(engine.controller.lastOperation->amounts, (std::vector<int32_t>{2}));  // the rate
    EXPECT_EQ(engine.ProduceAt(3600), 1);
    EXPECT_EQ(engine.A().lastProductionTime, 3600);
    EXPECT_EQ(engine.A().storedResources, 2);
}

TEST(ProductionTest, AFullStoreKeepsTheRestPendingUntilCollectedWhileFull) {
    ProductionEngine engine(60, 100);
    engine.A().storedResources = 95;
    EXPECT_EQ(engine.ProduceAt(3600), 5);
    EXPECT_EQ(engine.A().storedResources, 100);
    // The hour yields 60 units but the store has room for 5, which took 5 x 60 s = 300 s.
    EXPECT_EQ(engine.A().lastProductionTime, 300);  // 55 units stay pending
    EXPECT_EQ(engine.controller.CollectResources("a"), 100);
    EXPECT_EQ(engine.warehouse.Get("gold"), 100);
    EXPECT_EQ(engine.A().storedResources, 0);
    EXPECT_EQ(engine.A().lastProductionTime, 3600);  // collected while full: the pending output is dropped
}

// The room left is storage minus content, 100 - 120 = -20, and it caps the one unit produced in 60
// s. The pass therefore returns a negative amount and takes the surplus out of the store.
TEST(ProductionTest, AStoreAboveItsStorageIsBroughtDownByTheOwnStorageRule) {
    ProductionEngine engine(60, 100);
    engine.A().storedResources = 120;
    EXPECT_EQ(engine.ProduceAt(60), -20);
    EXPECT_EQ(engine.A().storedResources, 100);
}

TEST(ProductionTest, TheCombinedRuleLeavesRoomForWhatTheWarehouseHolds) {
    ProductionEngine engine(60, 100, false);
    engine.warehouse.Set("gold", 100);
    EXPECT_EQ(engine.ProduceAt(3600), 0);
    EXPECT_EQ(engine.A().lastProductionTime, 0);  // capped to 0: nothing moves
    EXPECT_EQ(engine.A().storedResources, 0);
    EXPECT_EQ(engine.controller.lastOperation->amounts, (std::vector<int32_t>{0}));
    // With 40 in the warehouse the room is 60. The clock had stayed at 0, so the whole hour is
    // still available and fills it in a second pass at the same time.
    engine.warehouse.Set("gold", 40);
    EXPECT_EQ(engine.ProduceAt(3600), 60);
    EXPECT_EQ(engine.A().storedResources, 60);
    EXPECT_EQ(engine.A().lastProductionTime, 3600);
}

TEST(ProductionTest, APassWithNothingElapsedRecordsEvenInsideAnotherOperation) {
    ProductionEngine engine(60, 100);
    // Cleared so that the record found afterwards must come from this pass, although the false
    // argument asks for none.
    engine.controller.lastOperation = nullptr;
    EXPECT_EQ(engine.controller.ProduceResourcesInternal("a", false), 0);
    ASSERT_NE(engine.controller.lastOperation, nullptr);
    EXPECT_EQ(engine.controller.lastOperation->amounts, (std::vector<int32_t>{0}));
}

TEST(ProductionTest, ProductionRefusesWhileBuildingAndOnTheOtherRuleButCollectionWorks) {
    ProductionEngine engine(60, 100);
    BuildingsController& controller = engine.controller;
    engine.A().storedResources = 7;
    engine.A().bIsBuilding = 1;
    EXPECT_EQ(engine.ProduceAt(3600), 0);
    EXPECT_EQ(engine.Code(), 216);
    // The instance is on the other rule as well, but the answer is 216 and not 202: the check for
    // a running construction comes first.
    EXPECT_EQ(controller.ProduceCombinedResources("a"), 0);
    EXPECT_EQ(engine.Code(), 216);
    EXPECT_EQ(controller.CollectResources("a"), 7);
    EXPECT_EQ(engine.warehouse.Get("gold"), 7);
    engine.A().bIsBuilding = 0;
    EXPECT_EQ(controller.ProduceCombinedResources("a"), 0);
    EXPECT_EQ(engine.Code(), 202);
    engine.model->resource_production[0] = 0;
    EXPECT_EQ(controller.ProduceResources("a"), 0);
    EXPECT_EQ(engine.Code(), 212);
    EXPECT_FALSE(controller.UpdateLastProductionTime("a"));
    EXPECT_EQ(engine.Code(), 212);
}

TEST(ProductionTest, ANeverBoostedInstanceGainsFromTheWindowAtTheStartOfTheClock) {
    ProductionEngine engine(60, 1000);
    // Nobody bought a boost, but the start of the window is still 0, so it spans 0 to 1800. The
    // pass gives 60 regular units plus 30 extra.
    engine.model->boost_duration = 1800;
    engine.model->boost_factor = 2;
    EXPECT_EQ(engine.ProduceAt(3600), 90);
}

TEST(ProductionTest, ABoostIsBoughtOnceAndEndsOneSecondAfterItsWindow) {
    ProductionEngine engine(60, 1000);
    BuildingsController& controller = engine.controller;
    engine.model->boost_duration = 100;
    engine.warehouse.Set("gems", 4);
    controller.UpdateTime(50);
    EXPECT_FALSE(controller.BoostProduction("a"));
    EXPECT_EQ(engine.Code(), 201);
    engine.warehouse.Set("gems", 5);
    ASSERT_TRUE(controller.BoostProduction("a"));
    EXPECT_EQ(engine.warehouse.Get("gems"), 0);
    EXPECT_EQ(controller.lastOperation->amounts, (std::vector<int32_t>{5}));
    EXPECT_FALSE(controller.BoostProduction("a"));
    EXPECT_EQ(engine.Code(), 202);
    controller.UpdateTime(110);
    EXPECT_EQ(controller.CalculateRemainingBoostTime("a"), 40);
    controller.UpdateTime(150);
    // The window is 50 to 150 with its end included: at 150 the boost still holds, at 151 it is
    // over.
    EXPECT_TRUE(controller.UpdateBoostState("a"));
    controller.UpdateTime(151);
    EXPECT_EQ(controller.CalculateRemainingBoostTime("a"), 0);
    EXPECT_FALSE(controller.UpdateBoostState("a"));
}

TEST(ProductionTest, RemovingTakesAtMostTheStore) {
    ProductionEngine engine(60, 100);
    engine.A().storedResources = 60;
    EXPECT_EQ(engine.controller.RemoveResources("a", 100), 60);
    EXPECT_EQ(engine.controller.lastOperation->amounts, (std::vector<int32_t>{-60}));
    EXPECT_EQ(engine.A().storedResources, 0);
    engine.A().storedResources = 5;
    // A negative request removes nothing and does not add to the store either.
    EXPECT_EQ(engine.controller.RemoveResources("a", -10), 0);
    EXPECT_EQ(engine.A().storedResources, 5);
    EXPECT_EQ(engine.controller.RemoveResources("b", 1), 0);
    EXPECT_EQ(engine.Code(), 213);
}

TEST(ProductionTest, CapacityCountsStorageLevelsAndHoldingsCountStores) {
    Engine engine;
    BuildingsController& controller = engine.controller;
    auto depot = testing::MakeTemplate("DEPOT", 2);
    // A rate of 0 makes this a pure store. The main building also holds up to 100 gold, but it
    // produces, so its storage is not part of the capacities checked below.
    depot->resource_production = {0, 0};
    depot->resource_storage = {60, 120};
    controller.SetTemplates({depot});
    engine.warehouse.Set("wood", 20);
    ASSERT_TRUE(controller.Create("d", "DEPOT"));
    EXPECT_EQ(controller.CalculateMaxCapacity("gold"), 0);  // being created
    controller.UpdateTime(10);
    ASSERT_TRUE(controller.FinishBuild("d"));
    EXPECT_EQ(controller.CalculateMaxCapacity("gold"), 60);
    ASSERT_TRUE(controller.Build("d", 1));
    // During an upgrade the finished level 0 keeps counting with its 60; the 120 of level 1 apply
    // once the construction is finished.
    EXPECT_EQ(controller.CalculateMaxCapacity("gold"), 60);
    controller.UpdateTime(20);
    ASSERT_TRUE(controller.FinishBuild("d"));
    EXPECT_EQ(controller.CalculateMaxCapacity("gold"), 120);

    engine.Data("d").storedResources = 3;
    engine.Data("MAIN_BUILDING").storedResources = 4;  // a producer of gold
    EXPECT_EQ(controller.CalculateCurrentAmount("gold"), 7);
    EXPECT_EQ(controller.CalculateMaxCapacity("gold"), 120);
}

}  // namespace
}  // namespace framework_extras::buildings
