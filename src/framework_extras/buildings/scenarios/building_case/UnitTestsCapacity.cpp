// Capacity, limit and clean-up scenarios.
#include "framework_extras/buildings/scenarios/building_case/UnitTests.h"

namespace framework_extras::buildings::scenarios::building_case {

namespace {

// Each scenario writes its own storage values into the TAVERN template, creates one instance from
// it and checks the engine's answers as the building moves on. Progress comes either from moving
// the controller's clock with UpdateTime or from buying the time with gems. UpdateTime takes an
// absolute time in seconds, so due times count from the 0 that setup leaves. Template edits come
// before the call that relies on them, because construction and capacity are read from those
// columns.
const std::string Storage = "WOSEL_WOSEL";
const std::string Capped = "TEST_BUILDING";

}  // namespace

// Capacity follows the level already reached, not the one under construction: 0 during creation,
// 60 at level 0, still 60 while level 1 is being built, then 120. The first 0 also shows that the
// buildings from setup add no gold capacity, so the later figures belong to the tavern alone.
void UnitTests::testCapacity() {
    CheckTrue(controller->GetTemplate("TAVERN") != nullptr, "TAVERN exists");
    WriteStorageSetting(0, 60, 1);
    CheckTrue(controller->Create(Storage, "TAVERN"));
    CheckState(Storage, {.level = -1, .building = 1});
    CheckEqual(0, controller->CalculateMaxCapacity("gold"), "capacity");
    controller->UpdateTime(60);
    CheckTrue(controller->FinishBuild(Storage));
    CheckState(Storage, {.level = 0, .building = 0});
    CheckEqual(60, controller->CalculateMaxCapacity("gold"), "capacity");
    EditLevel(
        "TAVERN", 1,
        {.limit = 1, .cost1 = 0, .cost2 = 0, .duration = 60, .produced = "gold", .rate = 0, .storage = 120});
    CheckTrue(controller->Build(Storage, 1));
    CheckState(Storage, {.level = 0, .building = 1});
    CheckEqual(60, controller->CalculateMaxCapacity("gold"), "capacity while upgrading");
    // The upgrade began at 60 and lasts 60 seconds, so it is due at 120.
    controller->UpdateTime(120);
    CheckTrue(controller->FinishBuild(Storage));
    CheckState(Storage, {.level = 1, .building = 0});
    CheckEqual(120, controller->CalculateMaxCapacity("gold"), "capacity");
}

void UnitTests::testMaxUpgradeWithBuild() {
    CheckTrue(controller->GetTemplate("TAVERN") != nullptr, "TAVERN exists");
    WriteStorageSetting(0, 60, 3);
    resources->Set("gems", 100);
    CheckTrue(controller->Create(Capped, "TAVERN"));
    CheckState(Capped, {.level = -1});
    CheckTrue(controller->FinishBuildInstantly(Capped));
    CheckState(Capped, {.level = 0});
    CheckTrue(controller->BuildInstantly(Capped, 1));
    CheckState(Capped, {.level = 1});
    CheckTrue(controller->BuildInstantly(Capped, 2));
    CheckState(Capped, {.level = 2});
    // Level 2 is the last one written, so level 3 is refused, and the refusal must leave the level
    // untouched. Checking the code as well tells this refusal apart from one with another cause.
    CheckFalse(controller->BuildInstantly(Capped, 3));
    CheckCode(207);
    CheckState(Capped, {.level = 2});
}

void UnitTests::testMaxUpgradeWithFinish() {
    CheckTrue(controller->GetTemplate("TAVERN") != nullptr, "TAVERN exists");
    WriteStorageSetting(0, 60, 3);
    resources->Set("gems", 100);
    CheckTrue(controller->Create(Capped, "TAVERN"));
    CheckState(Capped, {.level = -1});
    CheckTrue(controller->FinishBuildInstantly(Capped));
    CheckState(Capped, {.level = 0});
    for (int level = 1; level <= 2; ++level) {
        CheckTrue(controller->Build(Capped, level), "Build");
        // Build only starts the upgrade; the level stays one lower until the finish is bought.
        CheckState(Capped, {.level = level - 1});
        CheckTrue(controller->FinishBuildInstantly(Capped), "FinishBuildInstantly");
        CheckState(Capped, {.level = level});
    }
    // The timed route has to refuse level 3 with the same code as the instant route in
    // testMaxUpgradeWithBuild.
    CheckFalse(controller->Build(Capped, 3));
    CheckCode(207);
    CheckState(Capped, {.level = 2});
}

void UnitTests::testClear() {
    CheckTrue(controller->GetTemplate("TAVERN") != nullptr, "TAVERN exists");
    WriteStorageSetting(0, 60, 1);
    resources->Set("gems", 100);
    CheckTrue(controller->Create(Capped, "TAVERN"));
    CheckState(Capped, {.level = -1});
    // The tavern is still under construction here, so Clear has to drop an unfinished instance as
    // well as the templates.
    controller->Clear();
    CheckEqual(nullptr, controller->GetTemplate("TAVERN"), "TAVERN after Clear");
    CheckEqual(nullptr, controller->GetData(Capped), "TEST_BUILDING after Clear");
}

void UnitTests::testRemoveResources() {
    CheckTrue(controller->GetTemplate("TAVERN") != nullptr, "TAVERN exists");
    WriteStorageSetting(100, 100, 1);
    resources->Set("gold", 0);
    CheckTrue(controller->Create(Capped, "TAVERN"));
    CheckState(Capped, {.level = -1});
    controller->UpdateTime(60);
    CheckTrue(controller->FinishBuild(Capped));
    CheckState(Capped, {.level = 0, .stored = 0});
    // The building finished at 60, so 3600 seconds have passed; at 100 per hour that makes 100,
    // which just fills the storage of 100.
    controller->UpdateTime(3660);
    CheckEqual(100, controller->ProduceResources(Capped), "produced");
    CheckState(Capped, {.stored = 100});
    CheckEqual(40, controller->RemoveResources(Capped, 40), "removed");
    CheckState(Capped, {.stored = 60});
    // The return value is the amount really taken, not the amount asked for: 100 is requested, 60
    // is stored, so 60 comes back and the store ends at 0 rather than below it.
    CheckEqual(60, controller->RemoveResources(Capped, 100), "removed");
    CheckState(Capped, {.stored = 0});
}

}  // namespace framework_extras::buildings::scenarios::building_case
