/*
 * Pins how buildings are created, upgraded, finished, cancelled and destroyed: which check refuses
 * first, what is paid and refunded, and when a construction is due. Table-driven tests break
 * several rules at once and compare the code of the refusal, while the others walk one building
 * through its steps and read its record and the warehouse. Time moves only through UpdateTime, and
 * workers are ordinary warehouse amounts, taken at the start and given back on finish or cancel.
 * Check order matters because callers see just the first fault.
 */
#include <gtest/gtest.h>

#include <functional>

#include "framework_extras/buildings/BuildingsController.h"
#include "framework_extras/buildings/EngineFixture.h"

namespace framework_extras::buildings {
namespace {

using testing::Engine;

// Puts a building in place without Create, so nothing is checked, paid or taken. This also allows
// a template id that is not registered, which the missing-template cases need.
void AddIdle(Engine& engine, const std::string& id, const std::string& templateId, int level) {
    auto data = std::make_shared<BuildingDynamicModel>();
    data->id = id;
    data->templateId = templateId;
    data->level = level;
    engine.controller.SetData({data});
}

// One refusal: prepare sets up the faults, run performs the operation and returns its result, and
// code is that of the check expected to answer first.
struct OrderCase {
    const char* name;
    std::function<void(Engine&)> prepare;
    std::function<bool(Engine&)> run;
    int code;
};

// Each case breaks several rules at once; the first check in the operation's order decides the code, and a
// refusal changes neither counts, amounts nor workers.
void ExpectFirstFaultDecides(const std::vector<OrderCase>& cases) {
    for (const OrderCase& c : cases) {
        Engine engine;
        // Plenty of wood and gems, so a cost refusal can only come from a case that drains them
        // itself.
        engine.warehouse.Set("wood", 1000);
        engine.warehouse.Set("gems", 1000);
        c.prepare(engine);
        // Read after prepare, since that step may add buildings or empty the warehouse. Workers
        // are held in the same resources, so the comparison below also shows that none was taken.
        const int32_t count = engine.controller.QuantityOf("T");
        const auto amounts = engine.warehouse.resources;
        EXPECT_FALSE(c.run(engine)) << c.name;
        EXPECT_EQ(engine.Code(), c.code) << c.name;
        EXPECT_FALSE(engine.controller.lastOperation->success) << c.name;
        EXPECT_EQ(engine.controller.QuantityOf("T"), count) << c.name;
        EXPECT_EQ(engine.warehouse.resources, amounts) << c.name;
    }
}

void RemoveMain(Engine& e) { e.controller.RemoveData("MAIN_BUILDING"); }
// Sets the limit to 0 for the main building's level, so no building of this template may be
// created and the limit check answers with 206.
void NoLimit(Engine& e) { e.model->max_per_main_building_level = {0}; }
// The fixture's main building is below level 1, so this requirement fails with 205.
void NeedsMainLevel1(Engine& e) { e.model->main_building_requeriment = {1}; }
void NoWood(Engine& e) { e.warehouse.Set("wood", 0); }
void NoGems(Engine& e) { e.warehouse.Set("gems", 0); }
// A worker is a resource whose amount is the number free. With 0 builders the worker check answers
// with 217.
void NeedsBusyBuilder(Engine& e) {
    e.model->worker_required = "builder";
    e.warehouse.Set("builder", 0);
}

// Order pinned here: letterless id 214, used id 215, template 211, main building 204, limit 206,
// main building level 205, duration 203, costs 201, worker 217. Each case breaks a rule together
// with one or more later ones, so swapping two neighbouring checks changes a code.
TEST(ConstructionTest, CreateChecksInOrder) {
    const auto create = [](Engine& e) { return e.controller.Create("a", "T"); };
    ExpectFirstFaultDecides({
        {"letterless id before missing template", [](Engine&) {},
         [](Engine& e) { return e.controller.Create("01", "X"); }, 214},
        {"used id before missing template", [](Engine& e) { AddIdle(e, "a", "T", 0); },
         [](Engine& e) { return e.controller.Create("a", "X"); }, 215},
        {"missing template before missing main building", RemoveMain,
         [](Engine& e) { return e.controller.Create("a", "X"); }, 211},
        {"missing main building before limit and costs",
         [](Engine& e) {
             RemoveMain(e);
             NoLimit(e);
             NoWood(e);
         },
         create, 204},
        {"limit before main level",
         [](Engine& e) {
             NoLimit(e);
             NeedsMainLevel1(e);
         },
         create, 206},
        {"main level before invalid duration",
         [](Engine& e) {
             NeedsMainLevel1(e);
             // A negative duration marks the level as one that cannot be built, giving 203,
             // whereas 0 is valid and means at once.
             e.model->build_duration[0] = -1;
         },
         create, 205},
        {"invalid duration before costs",
         [](Engine& e) {
             e.model->build_duration[0] = -1;
             NoWood(e);
         },
         create, 203},
        {"costs before worker",
         [](Engine& e) {
             NoWood(e);
             NeedsBusyBuilder(e);
         },
         create, 201},
        {"worker", NeedsBusyBuilder, create, 217},
        {"template without levels",
         [](Engine& e) {
             *e.model = *testing::MakeTemplate("T", 0);
             // The template without levels also lost its limits. Allowing 5 gets the creation past
             // the limit check, so that the missing duration decides.
             e.model->max_per_main_building_level = {5};
         },
         create, 203},
    });
}

// Order pinned here: instance 213, running construction 216, template 211, main building 204, its
// level 205, last level 207, duration 203, worker 217, costs 201. The last two are the other way
// round in Create, so the two operations cannot share one check sequence unchanged.
TEST(ConstructionTest, BuildChecksInOrderAndTestsTheWorkerBeforeTheCosts) {
    const auto buildLevel1 = [](Engine& e) { return e.controller.Build("a", 1); };
    ExpectFirstFaultDecides({
        {"missing instance", [](Engine&) {}, buildLevel1, 213},
        {"running construction before missing template",
         [](Engine& e) {
             AddIdle(e, "a", "X", 0);
             e.Data("a").bIsBuilding = 1;
         },
         buildLevel1, 216},
        {"missing template", [](Engine& e) { AddIdle(e, "a", "X", 0); }, buildLevel1, 211},
        {"missing main building before past last level",
         [](Engine& e) {
             AddIdle(e, "a", "T", 0);
             RemoveMain(e);
         },
         [](Engine& e) { return e.controller.Build("a", 3); }, 204},
        {"main level (its last entry) before past last level",
         [](Engine& e) {
             AddIdle(e, "a", "T", 0);
             // The list has entries for levels 0 and 1 only. For level 3 its last entry applies,
             // which asks for main building level 1, so the answer is 205 and not 207.
             e.model->main_building_requeriment = {0, 1};
         },
         [](Engine& e) { return e.controller.Build("a", 3); }, 205},
        {"past last level before worker",
         [](Engine& e) {
             AddIdle(e, "a", "T", 2);
             NeedsBusyBuilder(e);
         },
         [](Engine& e) { return e.controller.Build("a", 3); }, 207},
        {"invalid duration before worker",
         [](Engine& e) {
             AddIdle(e, "a", "T", 0);
             e.model->build_duration[1] = -1;
             NeedsBusyBuilder(e);
         },
         buildLevel1, 203},
        {"worker before costs",
         [](Engine& e) {
             AddIdle(e, "a", "T", 0);
             NeedsBusyBuilder(e);
             NoWood(e);
         },
         buildLevel1, 217},
        {"costs",
         [](Engine& e) {
             AddIdle(e, "a", "T", 0);
             NoWood(e);
         },
         buildLevel1, 201},
        {"missing duration entry",
         [](Engine& e) {
             AddIdle(e, "a", "T", 0);
             // Leaves just level 0's duration. A missing entry for level 1 is refused like a
             // negative one.
             e.model->build_duration.resize(1);
         },
         buildLevel1, 203},
    });
}

// Instant operations are paid in gems, so draining the gems gives 201 even with 1000 wood at hand.
// The price comes after the checks on state, level and duration, or after the limit for a
// creation.
TEST(ConstructionTest, InstantOperationsCheckInOrder) {
    const auto instantLevel1 = [](Engine& e) { return e.controller.BuildInstantly("a", 1); };
    ExpectFirstFaultDecides({
        {"running construction before missing template",
         [](Engine& e) {
             AddIdle(e, "a", "X", 0);
             e.Data("a").bIsBuilding = 1;
         },
         instantLevel1, 216},
        {"past last level before the price", [](Engine& e) { AddIdle(e, "a", "T", 2); },
         [](Engine& e) { return e.controller.BuildInstantly("a", 3); }, 207},
        {"invalid duration before premium",
         [](Engine& e) {
             AddIdle(e, "a", "T", 0);
             e.model->build_duration[1] = -1;
             NoGems(e);
         },
         instantLevel1, 203},
        {"premium",
         [](Engine& e) {
             AddIdle(e, "a", "T", 0);
             NoGems(e);
         },
         instantLevel1, 201},
        {"instant creation: limit before premium",
         [](Engine& e) {
             NoLimit(e);
             NoGems(e);
         },
         [](Engine& e) { return e.controller.CreateInstantly("a", "T"); }, 206},
        {"instant creation: premium",
         [](Engine& e) {
             NoGems(e);
             NeedsBusyBuilder(e);
         },
         [](Engine& e) { return e.controller.CreateInstantly("a", "T"); }, 201},
    });
}

// Started at 0 with duration 10, the building can be finished at 10, but CheckBuildCompletion
// reports it complete only from 11. At 10 the remaining time is already 0, so the two answers
// differ for that one second.
TEST(ConstructionTest, FinishIsDueAtStartPlusDurationWhileCompletionIsStrictlyAfter) {
    Engine engine;
    BuildingsController& controller = engine.controller;
    engine.warehouse.Set("wood", 100);
    ASSERT_TRUE(controller.Create("a", "T"));  // duration 10 from 0
    controller.UpdateTime(9);
    EXPECT_FALSE(controller.FinishBuild("a"));
    EXPECT_EQ(engine.Code(), 202);
    controller.UpdateTime(10);
    EXPECT_FALSE(controller.CheckBuildCompletion("a"));
    EXPECT_TRUE(controller.lastOperation->success);  // an incomplete construction records a success
    EXPECT_EQ(controller.CalculateBuildRemainingTime("a", 0), 0);
    controller.UpdateTime(11);
    EXPECT_TRUE(controller.CheckBuildCompletion("a"));
    // The clock may be set back. This tests FinishBuild at exactly 10, the first moment it is
    // allowed.
    controller.UpdateTime(10);
    EXPECT_TRUE(controller.FinishBuild("a"));
    EXPECT_EQ(engine.Data("a").level, 0);
    EXPECT_EQ(controller.lastOperation->xp, 100);
    // Nothing is under construction any more, so both a second finish and a cancel are refused
    // with 216, not with the 202 of a finish that comes too early.
    EXPECT_FALSE(controller.FinishBuild("a"));
    EXPECT_EQ(engine.Code(), 216);
    EXPECT_FALSE(controller.CancelBuild("a"));
    EXPECT_EQ(engine.Code(), 216);
}

// The builder is taken and given back within the one call, so the warehouse ends with 1 again,
// while the 10 wood is spent. Production starts from the current clock, 5.
TEST(ConstructionTest, AZeroDurationCreationFinishesInTheSameCall) {
    Engine engine;
    BuildingsController& controller = engine.controller;
    engine.model->build_duration[0] = 0;
    engine.model->worker_required = "builder";
    engine.warehouse.Set("builder", 1);
    engine.warehouse.Set("wood", 10);
    controller.UpdateTime(5);
    ASSERT_TRUE(controller.Create("a", "T"));
    const BuildingDynamicModel& a = engine.Data("a");
    EXPECT_EQ(a.level, 0);
    EXPECT_EQ(a.bIsBuilding, 0);
    EXPECT_EQ(a.lastProductionTime, 5);
    EXPECT_EQ(engine.warehouse.Get("builder"), 1);
    EXPECT_EQ(engine.warehouse.Get("wood"), 0);
    // The record left behind is that of the creation, with its costs and no experience. A separate
    // FinishBuild would have recorded 100, so hosts cannot read the reward here.
    EXPECT_EQ(controller.lastOperation->amounts, (std::vector<int32_t>{10, 0}));
    EXPECT_EQ(controller.lastOperation->xp, 0);
}

TEST(ConstructionTest, TheMainBuildingIgnoresLimitAndRequirement) {
    // Uses a bare controller, since the fixture already has a main building. With none registered,
    // creating any other building would be refused with 204.
    BuildingsController controller;
    auto main = testing::MakeTemplate("HQ");
    main->max_per_main_building_level = {0};
    main->main_building_requeriment = {3};
    controller.SetTemplates({main});
    // Must be set before Create: it is how the controller knows that HQ is the main building and
    // skips the limit of 0 and the required level 3.
    controller.main_building_id = "HQ";
    controller.resources->Set("wood", 10);
    EXPECT_TRUE(controller.Create("HQ", "HQ"));
    EXPECT_EQ(controller.QuantityOf("HQ"), 1);
}

TEST(ConstructionTest, TheLimitAtTheMainBuildingLevelBoundsTheCount) {
    Engine engine;
    // The single entry is the limit at main building level 0. The first creation brings the count
    // to 1, so the second is refused.
    engine.model->max_per_main_building_level = {1};
    engine.warehouse.Set("wood", 100);
    ASSERT_TRUE(engine.controller.Create("a", "T"));
    EXPECT_FALSE(engine.controller.Create("b", "T"));
    EXPECT_EQ(engine.Code(), 206);
    EXPECT_EQ(engine.controller.QuantityOf("T"), 1);
}

TEST(ConstructionTest, CancellingACreationRefundsBothCostsFreesTheWorkerAndRemovesIt) {
    Engine engine;
    BuildingsController& controller = engine.controller;
    engine.model->build_resource_2[0] = "gold";
    engine.model->build_cost_2[0] = 4;
    engine.model->worker_required = "builder";
    // Worker and both resources are stocked with exactly what the creation takes, so each falls to
    // 0 and a missing refund shows.
    engine.warehouse.Set("builder", 1);
    engine.warehouse.Set("wood", 10);
    engine.warehouse.Set("gold", 4);
    ASSERT_TRUE(controller.Create("a", "T"));
    ASSERT_EQ(engine.warehouse.Get("builder"), 0);
    EXPECT_TRUE(controller.CancelBuild("a"));
    // A cancelled creation has no earlier level to return to, so the instance goes and the count
    // drops. A cancelled upgrade keeps both.
    EXPECT_EQ(controller.GetData("a"), nullptr);
    EXPECT_EQ(controller.QuantityOf("T"), 0);
    EXPECT_EQ(engine.warehouse.Get("wood"), 10);
    EXPECT_EQ(engine.warehouse.Get("gold"), 4);
    EXPECT_EQ(engine.warehouse.Get("builder"), 1);
    EXPECT_EQ(controller.lastOperation->resources, (std::vector<std::string>{"wood", "gold"}));
    EXPECT_EQ(controller.lastOperation->amounts, (std::vector<int32_t>{10, 4}));
}

TEST(ConstructionTest, CancellingAnUpgradeRefundsTheNextLevelAndKeepsTheLevel) {
    Engine engine;
    BuildingsController& controller = engine.controller;
    AddIdle(engine, "a", "T", 0);
    // Differs from level 0's cost of 10, so getting 30 back proves that the refund is read from
    // the level being built.
    engine.model->build_cost_1[1] = 30;
    engine.warehouse.Set("wood", 30);
    ASSERT_TRUE(controller.Build("a", 1));
    controller.UpdateTime(4);
    EXPECT_TRUE(controller.CancelBuild("a"));
    EXPECT_EQ(engine.Data("a").level, 0);
    EXPECT_EQ(engine.Data("a").bIsBuilding, 0);
    // Production counts again from the moment of the cancel, so the 4 seconds under construction
    // yield nothing.
    EXPECT_EQ(engine.Data("a").lastProductionTime, 4);
    EXPECT_EQ(engine.warehouse.Get("wood"), 30);
}

// Kept as the engine has always behaved; hosts rely on the records these produce.
TEST(ConstructionTest, KnownBehaviourCancellingAFreeConstructionRefundsItsCosts) {
    Engine engine;
    AddIdle(engine, "a", "T", 0);
    ASSERT_TRUE(engine.controller.Build("a", 1, false));
    // The third argument, false, skips payment, and Build then records no costs. A free Create
    // does list them. The refund on cancel is read from the template, so the wood goes from 0 to
    // 10.
    EXPECT_TRUE(engine.controller.lastOperation->resources.empty());
    EXPECT_TRUE(engine.controller.CancelBuild("a"));
    EXPECT_EQ(engine.warehouse.Get("wood"), 10);
}

TEST(ConstructionTest, KnownBehaviourDestroyingAConstructionFreesNoWorkerAndRefundsNothing) {
    Engine engine;
    engine.model->worker_required = "builder";
    engine.warehouse.Set("builder", 1);
    engine.warehouse.Set("wood", 10);
    ASSERT_TRUE(engine.controller.Create("a", "T"));
    // Destroy removes the building and lowers the count but leaves the warehouse as it is. Only
    // CancelBuild returns the wood and the builder.
    EXPECT_TRUE(engine.controller.Destroy("a"));
    EXPECT_EQ(engine.warehouse.Get("builder"), 0);
    EXPECT_EQ(engine.warehouse.Get("wood"), 0);
    EXPECT_EQ(engine.controller.QuantityOf("T"), 0);
}

TEST(ConstructionTest, FreeConstructionsSkipCostsButStillTakeWorkers) {
    Engine engine;
    engine.model->worker_required = "builder";
    // No builder is in stock, so even the free creation is refused with 217. Once one is there, it
    // is taken as usual and no wood is needed.
    EXPECT_FALSE(engine.controller.Create("a", "T", false));
    EXPECT_EQ(engine.Code(), 217);
    engine.warehouse.Set("builder", 1);
    EXPECT_TRUE(engine.controller.Create("a", "T", false));
    EXPECT_EQ(engine.warehouse.Get("builder"), 0);
    EXPECT_EQ(engine.warehouse.Get("wood"), 0);
    // The record shows the level's costs though nothing was spent.
    EXPECT_EQ(engine.controller.lastOperation->amounts, (std::vector<int32_t>{10, 0}));
}

TEST(ConstructionTest, AnUpgradeRefusedForCostsKeepsTheWorker) {
    Engine engine;
    AddIdle(engine, "a", "T", 0);
    engine.model->worker_required = "builder";
    engine.warehouse.Set("builder", 1);
    // The worker check passes before the costs fail, so the builder may only be taken once all
    // checks are done. Taking it during its own check would lose it here.
    EXPECT_FALSE(engine.controller.Build("a", 1));
    EXPECT_EQ(engine.Code(), 201);
    EXPECT_EQ(engine.warehouse.Get("builder"), 1);
}

// Both slots ask for 10 wood. With 15, each would pass on its own, yet the sum of 20 is not
// covered, so costs in one resource have to be added up before the comparison.
TEST(ConstructionTest, TwoCostsInOneResourceMustBeCoveredTogether) {
    Engine engine;
    engine.model->build_resource_2[0] = "wood";
    engine.model->build_cost_2[0] = 10;
    engine.warehouse.Set("wood", 15);
    EXPECT_FALSE(engine.controller.Create("a", "T"));
    EXPECT_EQ(engine.Code(), 201);
    engine.warehouse.Set("wood", 20);
    EXPECT_TRUE(engine.controller.Create("a", "T"));
    EXPECT_EQ(engine.warehouse.Get("wood"), 0);
}

TEST(ConstructionTest, BuildStartsTheClockEndsABoostAndDropsPendingOutput) {
    Engine engine;
    AddIdle(engine, "a", "T", 0);
    // A reference to the live record, so the checks after Build see what it changed.
    BuildingDynamicModel& a = engine.Data("a");
    a.bIsBoosted = 1;
    a.boostStartTime = 0;
    // The boost would run until 1000, so at 50 it is Build that ends it and not the clock.
    engine.model->boost_duration = 1000;
    engine.warehouse.Set("wood", 10);
    engine.controller.UpdateTime(50);
    ASSERT_TRUE(engine.controller.Build("a", 1));
    EXPECT_EQ(a.startBuildTime, 50);
    // Moving the production time up to 50 gives up the output of the 50 seconds before. Call
    // ProduceResources first if it is to be kept.
    EXPECT_EQ(a.lastProductionTime, 50);
    EXPECT_EQ(a.bIsBoosted, 0);
    EXPECT_EQ(engine.controller.lastOperation->amounts, (std::vector<int32_t>{10, 0}));
}

}  // namespace
}  // namespace framework_extras::buildings
