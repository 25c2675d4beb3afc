/*
 * Covers the conditions that decide whether a building may be started: free workers, worker
 * capacity, the number of instances, the level of the main building and the resources. Free
 * workers are an ordinary warehouse amount, while the number in use and the capacity are computed
 * from the instances and their templates. The tests set these sources separately, which allows
 * states that normal play would not reach.
 */
#include <gtest/gtest.h>

#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/buildings/EngineFixture.h"

namespace framework_extras::buildings {
namespace {

using testing::Engine;

// Every construction takes one builder and 10 wood, so none of either is left at the end. A failed
// ASSERT_TRUE leaves this helper but not the calling test, which then checks the number of workers
// in use itself.
void StartConstructions(Engine& engine, int count) {
    engine.model->worker_required = "builder";
    engine.warehouse.Set("builder", count);
    engine.warehouse.Set("wood", 10 * count);
    for (int i = 0; i < count; ++i) ASSERT_TRUE(engine.controller.Create("w" + std::to_string(i), "T"));
}

TEST(RequirementsAndWorkersTest, OnlyTheFreeAmountDecidesUnlessAskedToRecord) {
    Engine engine;
    BuildingsController& controller = engine.controller;
    EXPECT_FALSE(controller.IsWorkerAvailable("builder"));
    engine.warehouse.Set("builder", 1);
    EXPECT_TRUE(controller.IsWorkerAvailable("builder"));  // no capacity needed

    StartConstructions(engine, 2);
    auto guild = testing::MakeTemplate("GUILD", 1);
    // The rate stays at the template's 60, and the guild still provides 2 workers: worker capacity
    // comes from the storage list of the level.
    guild->resource_produced = {"builder"};
    guild->resource_storage = {2};
    controller.SetTemplates({guild});
    auto data = std::make_shared<BuildingDynamicModel>();
    data->id = "guild";
    data->templateId = "GUILD";
    controller.SetData({data});
    // Both builders are at work, so this third one exceeds the capacity of 2. It makes the two
    // modes differ: the plain query sees a free worker, the recording one compares 2 in use with 2
    // allowed and refuses.
    engine.warehouse.Set("builder", 1);
    ASSERT_EQ(controller.CalculateWorkersInUse("builder"), 2);
    ASSERT_EQ(controller.CalculateWorkerCapacity("builder"), 2);

    const auto before = controller.lastOperation;
    EXPECT_TRUE(controller.IsWorkerAvailable("builder"));
    EXPECT_EQ(controller.lastOperation, before);
    EXPECT_FALSE(controller.IsWorkerAvailable("builder", true));
    EXPECT_EQ(engine.Code(), 218);
    EXPECT_EQ(controller.lastOperation->message,
              "There are 2/2 workers being used, so no more workers can be used. (Workers in resources = 1");
}

TEST(RequirementsAndWorkersTest, CapacityCountsFinishedProvidersAtTheirLevel) {
    Engine engine;
    BuildingsController& controller = engine.controller;
    auto guild = testing::MakeTemplate("GUILD", 2);
    guild->resource_produced = {"builder", "builder"};
    guild->resource_storage = {2, 4};
    guild->resource_production = {0, 0};
    controller.SetTemplates({guild});
    engine.warehouse.Set("wood", 10);
    ASSERT_TRUE(controller.Create("guild", "GUILD"));
    EXPECT_EQ(controller.CalculateWorkerCapacity("builder"), 0);
    // Writes the finished state directly, without time or cost. At level 1 the second storage
    // entry applies, which gives 4.
    engine.Data("guild").level = 1;
    engine.Data("guild").bIsBuilding = 0;
    EXPECT_EQ(controller.CalculateWorkerCapacity("builder"), 4);
}

TEST(RequirementsAndWorkersTest, QuantityAndLevelRequirementsReadTheMainBuilding) {
    Engine engine;
    BuildingsController& controller = engine.controller;
    // The index is the main building's level: 1 instance is allowed at level 0 and 3 from level 1
    // on. An instance still under construction already counts.
    engine.model->max_per_main_building_level = {1, 3};
    EXPECT_TRUE(controller.CanBeBuiltByQuantity("T"));
    engine.warehouse.Set("wood", 10);
    ASSERT_TRUE(controller.Create("a", "T"));
    EXPECT_FALSE(controller.CanBeBuiltByQuantity("T"));  // count equal to the limit
    engine.Data("MAIN_BUILDING").level = 7;              // past the list: its last entry
    EXPECT_TRUE(controller.CanBeBuiltByQuantity("T"));

    EXPECT_EQ(controller.GetMainBuildingRequirement("T", 7), 0);  // no list: no requirement
    engine.model->main_building_requeriment = {0, 2, 5};
    EXPECT_EQ(controller.GetMainBuildingRequirement("T", 1), 2);
    EXPECT_EQ(controller.GetMainBuildingRequirement("T", 7), 5);
    engine.Data("MAIN_BUILDING").level = 4;
    // Level 2 needs a main building of 5, so 4 is too low and 5 is just enough. Level 9 lies past
    // the list and uses the last entry, also 5.
    EXPECT_FALSE(controller.CanBeBuiltByLevel("T", 2));
    engine.Data("MAIN_BUILDING").level = 5;
    EXPECT_TRUE(controller.CanBeBuiltByLevel("T", 9));
}

TEST(RequirementsAndWorkersTest, NoneIsAlwaysCoveredOnlyByHasEnoughResources) {
    Engine engine;
    BuildingsController& controller = engine.controller;
    EXPECT_TRUE(controller.HasEnoughResources("none", 1000));
    EXPECT_FALSE(controller.HasEnoughResources("wood", 1));
    engine.model->build_resource_1[0] = "none";
    engine.model->build_cost_1[0] = 0;
    EXPECT_TRUE(controller.CanBeBuiltByResources("T", 0));
    // Here "none" is compared like any other resource: the warehouse holds 0 of it, so a cost of 0
    // is covered and a cost of 5 is not.
    engine.model->build_cost_1[0] = 5;
    EXPECT_FALSE(controller.CanBeBuiltByResources("T", 0));
}

}  // namespace
}  // namespace framework_extras::buildings
