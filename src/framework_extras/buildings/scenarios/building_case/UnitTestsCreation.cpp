// Creation, id and upgrade scenarios.
#include "framework_extras/buildings/scenarios/building_case/UnitTests.h"

namespace framework_extras::buildings::scenarios::building_case {

// These scenarios follow a tavern from Create through FinishBuild to Build for the next level,
// checking the instance and the warehouse along the way. The price is taken when an operation
// starts and finishing charges nothing more, while the level rises only on completion, from -1
// during creation to 0 and then upwards. A duration of 0 completes inside the starting call;
// otherwise the clock must reach the due time before FinishBuild succeeds. Refused calls are
// expected to leave the warehouse as it was.
void UnitTests::testCreateBuildingInvalidId() {
    EditLevel(
        "TAVERN", 0,
        {.limit = 1, .resource1 = "wood", .cost1 = 100, .resource2 = "gold", .cost2 = 10, .duration = 0});
    // The stock covers the price of 100 wood and 10 gold, so the refusal is not about resources.
    // testCreateBuildingWithNoTime makes the same request with the id "building_01" and succeeds,
    // which leaves the id as the only difference.
    resources->Set("wood", 150);
    resources->Set("gold", 15);
    CheckFalse(controller->Create("01", "TAVERN"));
    CheckAmounts({{"wood", 150}, {"gold", 15}});
}

void UnitTests::testCreateBuildingUsedId() {
    EditLevel(
        "TAVERN", 0,
        {.limit = 1, .resource1 = "wood", .cost1 = 100, .resource2 = "gold", .cost2 = 10, .duration = 0});
    resources->Set("wood", 250);
    resources->Set("gold", 25);
    CheckTrue(controller->Create("building_01", "TAVERN"));
    CheckAmounts({{"wood", 150}, {"gold", 15}});
    // The 150 wood and 15 gold left would pay for another creation, so the second call does not
    // fail for lack of resources. The amounts are checked again because a refused call must not
    // charge.
    CheckFalse(controller->Create("building_01", "TAVERN"));
    CheckAmounts({{"wood", 150}, {"gold", 15}});
}

void UnitTests::testCreateBuildingWithNoTime() {
    EditLevel(
        "TAVERN", 0,
        {.limit = 1, .resource1 = "wood", .cost1 = 100, .resource2 = "gold", .cost2 = 10, .duration = 0});
    resources->Set("wood", 150);
    resources->Set("gold", 15);
    CheckTrue(controller->Create("building_01", "TAVERN"));
    // With a duration of 0 the building is complete when Create returns, without UpdateTime or
    // FinishBuild, yet the full price is still paid: 150 - 100 = 50 wood and 15 - 10 = 5 gold.
    CheckState("building_01", {.building = 0});
    CheckAmounts({{"wood", 50}, {"gold", 5}});
}

void UnitTests::testCreateBuildingWithTime() {
    EditLevel(
        "TAVERN", 0,
        {.limit = 1, .resource1 = "wood", .cost1 = 100, .resource2 = "gold", .cost2 = 10, .duration = 60});
    resources->Set("wood", 150);
    resources->Set("gold", 15);
    const std::string id = "building_01";
    CheckTrue(controller->Create(id, "TAVERN"));
    CheckState(id, {.building = 1});
    CheckAmounts({{"wood", 50}, {"gold", 5}});
    CheckEqual(60, controller->CalculateBuildRemainingTime(id, 0), "remaining");

    // Finishing too early must fail without side effects, so the flag and the remaining 60 seconds
    // are checked again after the refusal.
    CheckFalse(controller->FinishBuild(id));
    CheckState(id, {.building = 1});
    CheckEqual(60, controller->CalculateBuildRemainingTime(id, 0), "remaining");

    controller->UpdateTime(30);
    CheckFalse(controller->FinishBuild(id));
    CheckState(id, {.building = 1});
    CheckEqual(30, controller->CalculateBuildRemainingTime(id, 0), "remaining");

    // The due time itself counts as finished: started at 0 with a duration of 60, the building can
    // be completed at exactly 60.
    controller->UpdateTime(60);
    CheckTrue(controller->FinishBuild(id));
    CheckState(id, {.building = 0});
    CheckEqual(0, controller->CalculateBuildRemainingTime(id, 0), "remaining");

    // A second finish has nothing left to complete and is refused. The remaining time stays at 0
    // instead of turning into -30.
    controller->UpdateTime(90);
    CheckFalse(controller->FinishBuild(id));
    CheckState(id, {.building = 0});
    CheckEqual(0, controller->CalculateBuildRemainingTime(id, 0), "remaining");
}

// Both levels cost 100 wood and 10 gold, and the stock of 200 and 20 pays for exactly two
// operations. The amounts fall to 100 and 10 at Create and to 0 at Build, and each finish leaves
// them alone.
void UnitTests::testBuildingUpgradeLevel() {
    for (int level : {0, 1}) {
        EditLevel("TAVERN", level,
                  {.limit = 1,
                   .resource1 = "wood",
                   .cost1 = 100,
                   .resource2 = "gold",
                   .cost2 = 10,
                   .duration = 60});
    }
    resources->Set("wood", 200);
    resources->Set("gold", 20);
    const std::string id = "TEST_TAVERN";
    CheckTrue(controller->Create(id, "TAVERN"));
    CheckAmounts({{"wood", 100}, {"gold", 10}});
    CheckState(id, {.level = -1, .building = 1});

    controller->UpdateTime(60);
    CheckTrue(controller->FinishBuild(id));
    CheckAmounts({{"wood", 100}, {"gold", 10}});
    CheckState(id, {.level = 0, .building = 0});

    CheckTrue(controller->Build(id, 1));
    CheckAmounts({{"wood", 0}, {"gold", 0}});
    CheckState(id, {.level = 0, .building = 1});

    // The upgrade started at 60, when the creation finished, so its 60 seconds end at 120.
    controller->UpdateTime(120);
    CheckTrue(controller->FinishBuild(id));
    CheckAmounts({{"wood", 0}, {"gold", 0}});
    CheckState(id, {.level = 1, .building = 0});
}

void UnitTests::testCreateVarious() {
    EditLevel(
        "TAVERN", 0,
        {.limit = 2, .resource1 = "wood", .cost1 = 100, .resource2 = "gold", .cost2 = 10, .duration = 10});
    resources->Set("wood", 300);
    resources->Set("gold", 30);
    CheckTrue(controller->Create("building_01", "TAVERN"));
    controller->UpdateTime(10);
    CheckTrue(controller->FinishBuild("building_01"));
    CheckTrue(controller->Create("building_02", "TAVERN"));
    controller->UpdateTime(20);
    CheckTrue(controller->FinishBuild("building_02"));
    // Two creations leave 100 wood and 10 gold, exactly the price of a third, so it is the limit
    // of 2 that stops this one. Finished buildings therefore still count towards the limit.
    CheckFalse(controller->Create("building_03", "TAVERN"));
}

void UnitTests::testUpgradeBuilding() {
    EditLevel(
        "TAVERN", 0,
        {.limit = 1, .resource1 = "wood", .cost1 = 100, .resource2 = "gold", .cost2 = 10, .duration = 0});
    EditLevel(
        "TAVERN", 1,
        {.limit = 2, .resource1 = "wood", .cost1 = 200, .resource2 = "gold", .cost2 = 20, .duration = 10});
    resources->Set("wood", 1000);
    resources->Set("gold", 100);
    const std::string id = "building_01";
    CheckTrue(controller->Create(id, "TAVERN"));
    CheckState(id, {.level = 0, .building = 0});
    CheckTrue(controller->Build(id, 1));
    // Level 0 took no time, so the instance was already at level 0 when Build was called. Level 1
    // takes 10 seconds, which keeps the flag at 1 until the clock reaches 10.
    CheckState(id, {.level = 0, .building = 1});
    controller->UpdateTime(10);
    CheckTrue(controller->FinishBuild(id));
    CheckState(id, {.level = 1, .building = 0});
    // The fixture's level 2 cannot be built from the 700 wood and 70 gold left.
    CheckFalse(controller->Build(id, 2));
}

void UnitTests::testUpgradeBuildingStillBuilding() {
    const int limits[] = {1, 2, 2};
    const int woodCosts[] = {100, 200, 200};
    const int goldCosts[] = {10, 20, 20};
    // The zeros let levels 0 and 1 complete within their own calls, so the clock never has to
    // move; only level 2 stays under construction.
    const int durations[] = {0, 0, 10};
    for (int level = 0; level < 3; ++level) {
        EditLevel("TAVERN", level,
                  {.limit = limits[level],
                   .resource1 = "wood",
                   .cost1 = woodCosts[level],
                   .resource2 = "gold",
                   .cost2 = goldCosts[level],
                   .duration = durations[level]});
    }
    resources->Set("wood", 1000);
    resources->Set("gold", 100);
    const std::string id = "building_01";
    CheckTrue(controller->Create(id, "TAVERN"));
    CheckTrue(controller->Build(id, 1));
    CheckTrue(controller->Build(id, 2));
    // After payments of 100, 200 and 200 there are 500 wood left, and 50 gold, enough for level 2
    // again. The refusal comes from the upgrade that is still running.
    CheckFalse(controller->Build(id, 2));
}

void UnitTests::testCreation() {
    EditLevel(
        "TAVERN", 0,
        {.limit = 1, .resource1 = "wood", .cost1 = 100, .resource2 = "gold", .cost2 = 50, .duration = 10});
    // The reference is taken after EditLevel, and the resource names below are read through it, so
    // the warehouse is filled with whatever the edited template asks for.
    const BuildingStaticModel& tavern = Template("TAVERN");
    resources->Set(tavern.build_resource_1[0], 500);
    resources->Set(tavern.build_resource_2[0], 100);
    CheckAmounts({{"wood", 500}, {"gold", 100}});
    const std::string id = "Test_Building_Data_01";
    CheckTrue(controller->Create(id, tavern.id));
    CheckAmounts({{"wood", 400}});
    CheckState(id, {.level = -1, .building = 1, .stored = 0});
    controller->UpdateTime(10);
    CheckTrue(controller->FinishBuild(id));
    CheckState(id, {.level = 0});
}

void UnitTests::testCheckFinished() {
    EditLevel("TAVERN", 0, {.limit = 99, .duration = 2});
    const BuildingStaticModel& tavern = Template("TAVERN");
    // EditLevel named only the limit and the duration, so the costs are still those of the
    // fixture. Granting exactly these amounts keeps the scenario independent of their values.
    resources->Set(tavern.build_resource_1[0], tavern.build_cost_1[0]);
    resources->Set(tavern.build_resource_2[0], tavern.build_cost_2[0]);
    const std::string id = "Test_Building_Data_02";
    CheckTrue(controller->Create(id, "TAVERN"));
    controller->UpdateTime(5);
    // CheckBuildCompletion only reports that the time is up; the building still has to be finished
    // by a separate call.
    const bool finished = controller->CheckBuildCompletion(id);
    CheckTrue(finished);
    if (finished) controller->FinishBuildInstantly(id);
    // The last production time is 5, the clock at the moment of finishing, and not 2, when the
    // construction was due.
    CheckState(id, {.level = 0, .building = 0, .stored = 0, .lastProduction = 5});
}

void UnitTests::testCheckUnfinished() {
    EditLevel(
        "TAVERN", 0,
        {.limit = 1, .resource1 = "wood", .cost1 = 100, .resource2 = "none", .cost2 = 0, .duration = 10});
    resources->Set("wood", 200);
    const std::string id = "Test_Building_Data_03";
    CheckTrue(controller->Create(id, "TAVERN"));
    controller->UpdateTime(5);
    // Only 5 of the 10 seconds have passed. The query must answer false and leave the building at
    // level -1, still under construction.
    CheckFalse(controller->CheckBuildCompletion(id));
    CheckState(id, {.level = -1, .building = 1, .stored = 0});
}

void UnitTests::testUpgrade() {
    EditLevel(
        "TAVERN", 0,
        {.limit = 1, .resource1 = "wood", .cost1 = 100, .resource2 = "none", .cost2 = 0, .duration = 0});
    EditLevel("TAVERN", 1,
              {.resource1 = "wood", .cost1 = 100, .resource2 = "none", .cost2 = 0, .duration = 10});
    resources->Set("wood", 9999);
    const std::string id = "Test_Building_Data_04";
    CheckTrue(controller->Create(id, "TAVERN"));
    CheckTrue(controller->Build(id, 1));
    // Level 0 completes at 0 and level 1 is due at 10, so at 20 the upgrade is overdue.
    // FinishBuildInstantly must also accept an upgrade whose time has already run out.
    controller->UpdateTime(20);
    CheckTrue(controller->CheckBuildCompletion(id));
    CheckTrue(controller->FinishBuildInstantly(id));
    CheckState(id, {.level = 1, .building = 0});
}

}  // namespace framework_extras::buildings::scenarios::building_case
