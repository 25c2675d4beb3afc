// Production scenarios: the three formulas, then instances producing through time.
#include "framework_extras/buildings/scenarios/building_case/UnitTests.h"

namespace framework_extras::buildings::scenarios::building_case {

namespace {

// MakeReady is not given an id, yet the scenarios that call it then address the building by this
// one, so the two have to agree. The other scenarios pass it to Create themselves.
const std::string Ready = "Test_Building_Data_01";

}  // namespace

// The result is only the extra that the boost adds, without the regular production. At 10 per hour
// and factor 2, a full boosted hour adds 10 * (2 - 1) = 10.
void UnitTests::testBoostedProduction() {
    struct Row {
        int32_t last, start, now;
        double expected;
    };
    // Only the overlap of last..now with the boost window start..start + 3600 counts. From 1800 to
    // 10000 the window closes at 3600, so 1800 s give 5. A window that opens at 7200 or closed
    // before 4000 gives 0.
    for (const Row& row :
         {Row{0, 0, 3600, 10.0}, Row{0, 7200, 3600, 0.0}, Row{0, 0, 3601, 10.0}, Row{4000, 0, 10000, 0.0},
          Row{0, 0, 1800, 5.0}, Row{1800, 0, 2160, 1.0}, Row{1800, 0, 10000, 5.0}}) {
        CheckEqual(row.expected,
                   BuildingsController::CalculateBoostedProduction(10, row.last, row.start, 3600, 2, row.now),
                   "boosted production");
    }
}

void UnitTests::testRegularProduction() {
    struct Row {
        int32_t last, now;
        double expected;
    };
    // The amount is rate * (now - last) / 3600, fractions allowed: 360 s at 10 per hour make 1.
    // The row that starts at 3600 shows that time before the last production is not counted again.
    for (const Row& row :
         {Row{0, 3600, 10.0}, Row{0, 7200, 20.0}, Row{3600, 7200, 10.0}, Row{0, 0, 0.0}, Row{0, 360, 1.0}}) {
        CheckEqual(row.expected, BuildingsController::CalculateRegularProduction(10, row.last, row.now),
                   "regular production");
    }
}

void UnitTests::testTotalProduction() {
    struct Row {
        int32_t last, now;
        double expected;
    };
    // The boost window runs from 1800 to 3600 and adds at most 5 to the regular amount. From 0 to
    // 3600 that makes 10 + 5 = 15, and from 3600 to 7200 only the regular 10.
    for (const Row& row : {Row{0, 1800, 5.0}, Row{0, 3600, 15.0}, Row{0, 5400, 20.0}, Row{0, 7200, 25.0},
                           Row{1800, 3600, 10.0}, Row{1800, 7200, 20.0}, Row{3600, 7200, 10.0}}) {
        CheckEqual(row.expected,
                   BuildingsController::CalculateProduction(10, row.last, 1800, 1800, 2, row.now),
                   "total production");
    }
}

void UnitTests::testProduction() {
    EditLevel("TAVERN", 0, {.limit = 99, .produced = "gold", .rate = 10, .storage = 20});
    // A window of no length and a factor of 1 switch the boost off, so the amounts below follow
    // from rate and time alone.
    Template("TAVERN").boost_duration = 0;
    Template("TAVERN").boost_factor = 1;
    MakeReady("TAVERN");

    CheckEqual(0, controller->ProduceResources(Ready), "produced");
    CheckEqual(0, controller->CollectResources(Ready), "collected");
    CheckState(Ready, {.stored = 0});
    // UpdateTime takes an absolute time, not a step: 1800 s at 10 per hour make 5, and the later
    // call with 3600 adds another 1800 s.
    controller->UpdateTime(1800);
    CheckEqual(5, controller->ProduceResources(Ready), "produced");
    CheckState(Ready, {.stored = 5});
    CheckEqual(5, controller->CollectResources(Ready), "collected");
    CheckState(Ready, {.stored = 0});
    controller->UpdateTime(3600);
    CheckEqual(5, controller->ProduceResources(Ready), "produced");
    CheckState(Ready, {.stored = 5});
    CheckEqual(5, controller->CollectResources(Ready), "collected");
    CheckState(Ready, {.stored = 0});
    controller->UpdateTime(18000);
    CheckEqual(20, controller->ProduceResources(Ready),
               "produced");  // four hours make 40; the storage holds 20
    CheckState(Ready, {.stored = 20});
    CheckEqual(20, controller->CollectResources(Ready), "collected");  // full: production restarts at 18000
    CheckState(Ready, {.stored = 0});
    // The 360 s since the restart make 1. The 20 units that did not fit into the storage are lost,
    // not made up for later.
    controller->UpdateTime(18360);
    CheckEqual(1, controller->ProduceResources(Ready), "produced");
    CheckState(Ready, {.stored = 1});
}

// In combined production the lives already held in the warehouse count against the storage of 5
// together with what the building stores.
void UnitTests::testCombinedProduction() {
    EditLevel("LIFE_MINE", 0, {.limit = 99, .duration = 10, .produced = "lives", .rate = 2, .storage = 5});
    Template("LIFE_MINE").boost_duration = 0;
    Template("LIFE_MINE").boost_factor = 1;
    resources->Set("lives", 5);
    MakeReady("LIFE_MINE");

    CheckEqual(0, controller->ProduceCombinedResources(Ready), "produced");
    CheckEqual(0, controller->CollectResources(Ready), "collected");
    CheckState(Ready, {.stored = 0});
    controller->UpdateTime(1800);
    CheckEqual(0, controller->ProduceCombinedResources(Ready),
               "produced");  // the 5 lives held fill the storage
    CheckState(Ready, {.stored = 0});
    // The clock has not moved and nothing was collected since the call that gave 0, so the 1800 s
    // are still open: at 2 per hour they yield 1 as soon as there is room.
    resources->Set("lives", 0);
    CheckEqual(1, controller->ProduceCombinedResources(Ready), "produced");
    CheckCode(200);
    CheckState(Ready, {.stored = 1});
    CheckEqual(1, controller->CollectResources(Ready), "collected");
    CheckState(Ready, {.stored = 0});
    controller->UpdateTime(3600);
    CheckEqual(1, controller->ProduceCombinedResources(Ready), "produced");
    CheckCode(200);
    CheckState(Ready, {.stored = 1});
    CheckEqual(1, controller->CollectResources(Ready), "collected");
    CheckState(Ready, {.stored = 0});
    // CollectResources credits the warehouse itself, so two collections of 1 make 2 lives.
    CheckAmounts({{"lives", 2}});
    // The 14400 s since 3600 would make 8 at 2 per hour, but only 5 - 2 = 3 fit.
    controller->UpdateTime(18000);
    CheckEqual(3, controller->ProduceCombinedResources(Ready), "produced");  // room for 3 beside the 2 lives
    CheckState(Ready, {.stored = 3});
    CheckEqual(3, controller->CollectResources(Ready), "collected");
    CheckState(Ready, {.stored = 0});
}

void UnitTests::testCombinedProductionFail() {
    EditLevel("TORVA_ENERGY", 0,
              {.resource1 = "none",
               .cost1 = 0,
               .resource2 = "none",
               .cost2 = 0,
               .duration = 0,
               .produced = "lives",
               .rate = 30,
               .storage = 60});
    resources->Set("lives", 0);
    // With no cost and no duration the creation is complete at once, so production counts from
    // time 0 without a FinishBuild call.
    CheckTrue(controller->Create(Ready, "TORVA_ENERGY"));

    CheckEqual(0, controller->ProduceCombinedResources(Ready), "produced");
    CheckEqual(0, controller->CollectResources(Ready), "collected");
    CheckState(Ready, {.stored = 0});

    controller->UpdateTime(3600);
    CheckEqual(30, controller->ProduceCombinedResources(Ready), "produced");
    int32_t collected = controller->CollectResources(Ready);
    CheckEqual(30, collected, "collected");
    // The collection has already credited 30 lives. Storing the returned 30 on top brings the
    // total to 60, which fills the storage for the steps below.
    resources->Store("lives", collected);
    CheckState(Ready, {.stored = 0});
    CheckAmounts({{"lives", 60}});

    CheckEqual(0, controller->ProduceCombinedResources(Ready), "produced");
    collected = controller->CollectResources(Ready);
    CheckEqual(0, collected, "collected");
    resources->Store("lives", collected);
    CheckState(Ready, {.stored = 0});

    // Another 180 s at 30 per hour make 1.5, enough for a whole unit if there were room.
    controller->UpdateTime(3780);
    CheckEqual(0, controller->ProduceCombinedResources(Ready), "produced");  // the 60 lives fill the storage
    CheckEqual(0, controller->CollectResources(Ready), "collected");
    CheckState(Ready, {.stored = 0});
}

void UnitTests::testCombinedProductionWhenFull() {
    EditLevel("TORVA_ENERGY", 0,
              {.resource1 = "none",
               .cost1 = 0,
               .resource2 = "none",
               .cost2 = 0,
               .duration = 0,
               .produced = "lives",
               .rate = 30,
               .storage = 60});
    // The held lives equal the storage of 60, so there is no room from the start.
    resources->Set("lives", 60);
    CheckTrue(controller->Create(Ready, "TORVA_ENERGY"));

    CheckEqual(0, controller->ProduceCombinedResources(Ready), "produced");
    CheckEqual(0, controller->CollectResources(Ready), "collected");
    CheckState(Ready, {.stored = 0});

    controller->UpdateTime(3600);
    CheckEqual(0, controller->ProduceCombinedResources(Ready), "produced");
    const int32_t collected = controller->CollectResources(Ready);  // full: production restarts at 3600
    CheckEqual(0, collected, "collected");
    resources->Store("lives", collected);
    CheckState(Ready, {.stored = 0});

    // Spending 3 opens room for 3. Had the production clock stayed at 0, the past hour's 30 would
    // fill that room at once; a result of 0 proves the restart.
    resources->Spend("lives", 3);
    CheckAmounts({{"lives", 57}});
    CheckEqual(0, controller->ProduceCombinedResources(Ready), "produced");  // no time since the restart
    CheckEqual(0, controller->CollectResources(Ready), "collected");
    CheckState(Ready, {.stored = 0});
}

void UnitTests::testProductionPrecision() {
    EditLevel("TAVERN", 0, {.limit = 99, .produced = "gold", .rate = 2, .storage = 10});
    Template("TAVERN").boost_duration = 0;
    Template("TAVERN").boost_factor = 1;
    MakeReady("TAVERN");

    controller->UpdateTime(2700);
    CheckEqual(1, controller->ProduceResources(Ready), "produced");  // 1.5 units: the half carries over
    // One whole unit takes 1800 s at 2 per hour, so the clock moves to 1800 and not to 2700. The
    // remaining 900 s count towards the next unit.
    CheckState(Ready, {.lastProduction = 1800});
    // From 1800 to 3600 exactly one more unit is due. A clock set to 2700 would leave only half a
    // unit and give 0.
    controller->UpdateTime(3600);
    CheckEqual(1, controller->ProduceResources(Ready), "produced");
}

}  // namespace framework_extras::buildings::scenarios::building_case
