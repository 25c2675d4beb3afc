// Free-operation and timing scenarios.
#include "framework_extras/buildings/scenarios/building_case/UnitTests.h"

namespace framework_extras::buildings::scenarios::building_case {

namespace {

// These scenarios cover operations started with a final argument of false, then durations of zero,
// upgrade timing and production around creation. Passing false waives the price in wood and gems
// but not the worker: a timed operation still holds a builder until it finishes, while an instant
// one leaves the builder count unchanged. Timed steps depend on calling UpdateTime with the
// absolute due time before FinishBuild. A building yields nothing before it reaches level 0.
const std::string Wosel = "WOSEL";
const std::string Producer = "WOSEL_WOSEL";

}  // namespace

void UnitTests::testFreeCreate() {
    WriteWorkerSetting(1, 20);
    resources->Set("wood", 300);
    resources->Set("builder", 1);
    CheckTrue(controller->Create(kTestBuilding, "TAVERN", false));
    // The wood stays at 300 because the creation is free, but the single builder is still taken
    // and comes back only with FinishBuild at 10.
    CheckAmounts({{"wood", 300}, {"builder", 0}});
    controller->UpdateTime(10);
    CheckTrue(controller->FinishBuild(kTestBuilding));
    CheckAmounts({{"wood", 300}, {"builder", 1}});
}

void UnitTests::testFreeCreateInstantly() {
    WriteWorkerSetting(1, 20);
    resources->Set("wood", 300);
    resources->Set("builder", 1);
    resources->Set("gems", 2);
    CheckTrue(controller->CreateInstantly(kTestBuilding, "TAVERN", false));
    // Nothing may change: no wood or gems are charged, and the builder is available again when the
    // call returns.
    CheckAmounts({{"wood", 300}, {"gems", 2}, {"builder", 1}});
}

void UnitTests::testFreeBuild() {
    WriteWorkerSetting(1, 20);
    resources->Set("wood", 300);
    resources->Set("builder", 1);
    resources->Set("gems", 2);
    CheckTrue(controller->CreateInstantly(kTestBuilding, "TAVERN", false));
    CheckAmounts({{"wood", 300}, {"gems", 2}, {"builder", 1}});
    CheckTrue(controller->Build(kTestBuilding, 1, false));
    CheckAmounts({{"wood", 300}, {"gems", 2}, {"builder", 0}});
    // CreateInstantly took no clock time, so the upgrade started at 0 and its 20 seconds end at
    // 20.
    controller->UpdateTime(20);
    CheckTrue(controller->FinishBuild(kTestBuilding));
    CheckAmounts({{"wood", 300}, {"gems", 2}, {"builder", 1}});
}

void UnitTests::testFreeBuildInstantly() {
    WriteWorkerSetting(1, 20);
    resources->Set("wood", 300);
    resources->Set("builder", 1);
    resources->Set("gems", 2);
    CheckTrue(controller->CreateInstantly(kTestBuilding, "TAVERN", false));
    CheckAmounts({{"wood", 300}, {"gems", 2}, {"builder", 1}});
    // Unlike Build in testFreeBuild, this completes within the call, so the builder count is still
    // 1 right afterwards.
    CheckTrue(controller->BuildInstantly(kTestBuilding, 1, false));
    CheckAmounts({{"wood", 300}, {"gems", 2}, {"builder", 1}});
}

void UnitTests::testFreeFinishInstantly() {
    WriteWorkerSetting(1, 20);
    resources->Set("wood", 300);
    resources->Set("builder", 1);
    resources->Set("gems", 2);
    CheckTrue(controller->CreateInstantly(kTestBuilding, "TAVERN", false));
    CheckAmounts({{"wood", 300}, {"gems", 2}, {"builder", 1}});
    // Without the last argument the upgrade is charged, taking 200 of the 300 wood. Only the
    // finish below is free.
    CheckTrue(controller->Build(kTestBuilding, 1));
    CheckAmounts({{"wood", 100}, {"gems", 2}, {"builder", 0}});
    controller->UpdateTime(10);
    // At 10 the upgrade still has half of its 20 seconds to go. The free finish skips them without
    // touching the 2 gems and gives the builder back.
    CheckTrue(controller->FinishBuildInstantly(kTestBuilding, false));
    CheckAmounts({{"wood", 100}, {"gems", 2}, {"builder", 1}});
}

void UnitTests::testCreateInstantlyWhileCreating() {
    WriteWorkerSetting(2, 20);
    resources->Set("wood", 300);
    resources->Set("gems", 2);
    resources->Set("builder", 1);
    CheckTrue(controller->Create(kTestBuilding, "TAVERN"));
    CheckAmounts({{"builder", 0}});
    // The only builder is busy with the first building, yet the instant creation goes through. The
    // count must stay at 0 afterwards: the call neither needs a free builder nor hands back the
    // one held by the other building. The limit of 2 leaves room for both taverns.
    CheckTrue(controller->CreateInstantly(Wosel, "TAVERN"));
    CheckAmounts({{"builder", 0}});
    CheckState(Wosel, {.building = 0});
}

void UnitTests::testBuildInstantlyWhileBuilding() {
    WriteWorkerSetting(2, 10);
    resources->Set("wood", 400);
    resources->Set("gems", 4);
    resources->Set("builder", 1);
    CheckTrue(controller->Create(kTestBuilding, "TAVERN"));
    CheckAmounts({{"builder", 0}});
    // One builder serves both creations, so they run one after the other: the first from 0 to 10,
    // the second from 10 to 20.
    controller->UpdateTime(10);
    CheckTrue(controller->FinishBuild(kTestBuilding));
    CheckAmounts({{"builder", 1}});
    CheckTrue(controller->Create(Wosel, "TAVERN"));
    CheckAmounts({{"builder", 0}});
    CheckState(Wosel, {.building = 1});
    controller->UpdateTime(20);
    CheckTrue(controller->FinishBuild(Wosel));
    CheckAmounts({{"builder", 1}});
    CheckState(Wosel, {.building = 0});
    CheckTrue(controller->Build(kTestBuilding, 1));
    CheckAmounts({{"builder", 0}});
    CheckState(kTestBuilding, {.building = 1});
    // The first building's upgrade now holds the builder, and the instant upgrade of the second
    // must succeed all the same. A count of 0 afterwards shows that it did not release a worker it
    // never took.
    CheckTrue(controller->BuildInstantly(Wosel, 1));
    CheckAmounts({{"builder", 0}});
    CheckState(Wosel, {.building = 0});
}

void UnitTests::testCreationWithNoTime() {
    WriteZeroDurationSetting(std::nullopt);
    resources->Set("wood", 150);
    resources->Set("gold", 15);
    CheckTrue(controller->Create("building_01", "TAVERN"));
    CheckState("building_01", {.building = 0});
    CheckAmounts({{"wood", 50}, {"gold", 5}});
}

// Both levels take no time, so creation and upgrade complete in their own calls with the clock
// still at 0. Each is nevertheless paid in full: wood goes 250, 150, 50 and gold 25, 15, 5.
void UnitTests::testBuildWithNoTime() {
    WriteZeroDurationSetting(0);
    resources->Set("wood", 250);
    resources->Set("gold", 25);
    CheckTrue(controller->Create("building_01", "TAVERN"));
    CheckState("building_01", {.building = 0});
    CheckAmounts({{"wood", 150}, {"gold", 15}});
    CheckTrue(controller->Build("building_01", 1));
    CheckState("building_01", {.building = 0});
    CheckAmounts({{"wood", 50}, {"gold", 5}});
}

void UnitTests::testBuildWithMixedTime() {
    WriteZeroDurationSetting(10);
    resources->Set("wood", 250);
    resources->Set("gold", 25);
    CheckTrue(controller->Create("building_01", "TAVERN"));
    CheckState("building_01", {.building = 0});
    CheckAmounts({{"wood", 150}, {"gold", 15}});
    CheckTrue(controller->Build("building_01", 1));
    // Level 0 was complete at once, but level 1 lasts 10 seconds. Its price is already gone at
    // this point, and the finish at 10 must not charge again.
    CheckState("building_01", {.building = 1});
    CheckAmounts({{"wood", 50}, {"gold", 5}});
    controller->UpdateTime(10);
    CheckTrue(controller->FinishBuild("building_01"));
    CheckState("building_01", {.building = 0});
    CheckAmounts({{"wood", 50}, {"gold", 5}});
}

void UnitTests::testSimpleBuild() {
    const int durations[] = {10, 20, 30, 40, 50, 60};
    for (int level = 0; level <= 5; ++level) {
        EditLevel("MAIN_BUILDING", level, {.cost1 = 0, .duration = durations[level]});
    }
    resources->Set("wood", 1000);
    const std::string main = "MAIN_BUILDING";
    // Setup leaves the main building finished at level 0, so level 1 can start straight away at 0
    // and is due at 20. The 10 seconds written for level 0 play no part in the times below.
    CheckTrue(controller->Build(main, 1));
    // Each finish falls exactly on its due time: the start plus the duration of the level reached.
    const int finishes[] = {20, 50, 90, 140};
    // Each pass finishes the level below and then starts the next at the same moment, since a
    // level cannot start while another is running. The due times add up as 20, 20 + 30 = 50, 50 +
    // 40 = 90 and 90 + 50 = 140.
    for (int level = 2; level <= 5; ++level) {
        controller->UpdateTime(finishes[level - 2]);
        CheckTrue(controller->FinishBuild(main), "FinishBuild");
        CheckTrue(controller->Build(main, level), "Build");
    }
    // Level 5 started at 140 and lasts 60 seconds, which gives 200.
    controller->UpdateTime(200);
    CheckTrue(controller->FinishBuild(main));
    CheckTrue(controller->Create("ID1", "SIMPLE_BUILDING"));
}

void UnitTests::testProduceWhileCreating() {
    CheckTrue(controller->GetTemplate("TAVERN") != nullptr, "TAVERN exists");
    WriteProductionSetting();
    CheckTrue(controller->Create(Producer, "TAVERN"));
    CheckState(Producer, {.level = -1, .building = 1});
    controller->UpdateTime(30);
    CheckEqual(0, controller->ProduceResources(Producer), "produced while being created");
    // The price is worked out after the clock has moved to 30 and put into the warehouse as the
    // exact amount of gems, so the finish is affordable whatever the formula yields.
    resources->Set("gems", controller->CalculateFinishPremiumCost(Producer, 0));
    CheckTrue(controller->FinishBuildInstantly(Producer));
    CheckState(Producer, {.level = 0, .building = 0});
    // No time has passed since the finish at 30, so there is nothing to collect yet; the time
    // spent under construction must not count as production.
    CheckEqual(0, controller->ProduceResources(Producer), "produced");
    CheckState(Producer, {.stored = 0});
    controller->UpdateTime(1830);
    CheckEqual(30, controller->ProduceResources(Producer), "produced");  // 1800 s at 60 per hour
    CheckState(Producer, {.stored = 30});
}

void UnitTests::testProductionWithCorruptedBuilding() {
    CheckTrue(controller->GetTemplate("TAVERN") != nullptr, "TAVERN exists");
    WriteProductionSetting();
    CheckTrue(controller->Create(Producer, "TAVERN"));
    CheckState(Producer, {.level = -1, .building = 1});
    // Writing the field directly gives a state that finishing would not leave: no longer under
    // construction, but without a completed level. Production must then yield 0 even after a full
    // hour, since level -1 has no column in the template to take a rate from.
    controller->GetData(Producer)->bIsBuilding = 0;  // level stays -1
    controller->UpdateTime(3600);
    CheckEqual(0, controller->ProduceResources(Producer), "produced");
}

}  // namespace framework_extras::buildings::scenarios::building_case
