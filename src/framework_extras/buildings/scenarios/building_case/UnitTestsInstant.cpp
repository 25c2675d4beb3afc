// Instant, premium and cancel scenarios.
#include "framework_extras/buildings/scenarios/building_case/UnitTests.h"

namespace framework_extras::buildings::scenarios::building_case {

// The steps share one warehouse, and gems are set afresh before each charge, so every gem check
// shows a single charge. The 99999 wood keeps the ordinary creation further down from running
// short.
void UnitTests::testInstantBuilding() {
    EditLevel(
        "TAVERN", 0,
        {.limit = 999, .resource1 = "wood", .cost1 = 100, .resource2 = "none", .cost2 = 0, .duration = 10});
    resources->Set("wood", 99999);
    SetPremium(99999);
    resources->Set("gems", 500);
    // The level-0 entry costs 2 gems here: 500 - 2 = 498.
    CheckTrue(controller->CreateInstantly("Test_Building_Data_01", "TAVERN"));
    CheckAmounts({{"gems", 498}});  // 10 s and 100 wood

    EditLevel("TAVERN", 1, {.duration = 10});
    resources->Set("gems", 500);
    CheckTrue(controller->BuildInstantly("Test_Building_Data_01", 0));  // priced by the level-0 entry
    CheckAmounts({{"gems", 498}});

    // With no duration, the ordinary creation below is complete as soon as Create returns, which
    // leaves FinishBuildInstantly nothing to finish. The refusal must not charge, so gems stay at
    // 500.
    EditLevel("TAVERN", 0, {.duration = 0});
    resources->Set("gems", 500);
    CheckTrue(controller->Create("Test_Building_Data_02", "TAVERN"));
    CheckFalse(controller->FinishBuildInstantly("Test_Building_Data_02"));  // nothing is being built
    CheckAmounts({{"gems", 500}});

    EditLevel("TAVERN", 0, {.duration = 0});
    resources->Set("gems", 500);
    CheckTrue(controller->CreateInstantly("Test_Building_Data_03", "TAVERN"));
    // Level 0 with building 0 means that the creation is complete, with no FinishBuild call
    // needed.
    CheckState("Test_Building_Data_03", {.level = 0, .building = 0});
    CheckAmounts({{"gems", 499}});  // 0 s and 100 wood

    EditLevel("TAVERN", 1, {.duration = 0});
    // Gems are set to exactly the quoted price, so ending at 0 shows that BuildInstantly charges
    // what CalculateBuildPremiumCost quotes, whatever that amount is.
    resources->Set("gems", controller->CalculateBuildPremiumCost("Test_Building_Data_03", 1));
    CheckTrue(controller->BuildInstantly("Test_Building_Data_03", 1));
    CheckAmounts({{"gems", 0}});
}

// Cancels twice under the same id: first during the creation, which removes the building, then
// during an upgrade, which keeps it at the level it had. The clock never moves, so both 10 s
// builds are still running when they are cancelled.
void UnitTests::testCancelBuilding() {
    const std::string id = "Test_Building_Data_01";
    EditLevel(
        "TAVERN", 0,
        {.limit = 999, .resource1 = "wood", .cost1 = 100, .resource2 = "gold", .cost2 = 50, .duration = 10});
    resources->Set("wood", 100);
    resources->Set("gold", 100);
    CheckTrue(controller->Create(id, "TAVERN"));
    CheckAmounts({{"wood", 0}, {"gold", 50}});
    // Level -1 marks a building whose creation has started but not finished.
    CheckState(id, {.level = -1});
    // The whole payment comes back: wood 0 + 100 and gold 50 + 50.
    CheckTrue(controller->CancelBuild(id));
    CheckAmounts({{"wood", 100}, {"gold", 100}});
    CheckExists(id, false);

    // The id is free again after the first cancel. A duration of 0 makes the new creation reach
    // level 0 at once, so that the upgrade can start without moving the clock.
    EditLevel(
        "TAVERN", 0,
        {.limit = 999, .resource1 = "wood", .cost1 = 100, .resource2 = "gold", .cost2 = 50, .duration = 0});
    EditLevel("TAVERN", 1,
              {.resource1 = "wood", .cost1 = 100, .resource2 = "gold", .cost2 = 50, .duration = 10});
    // Enough for a creation and an upgrade: wood goes 200, 100, 0 and gold 150, 100, 50.
    resources->Set("wood", 200);
    resources->Set("gold", 150);
    CheckTrue(controller->Create(id, "TAVERN"));
    CheckAmounts({{"wood", 100}, {"gold", 100}});
    CheckState(id, {.level = 0});
    CheckTrue(controller->Build(id, 1));
    CheckAmounts({{"wood", 0}, {"gold", 50}});
    CheckState(id, {.level = 0});
    // Only the upgrade's 100 wood and 50 gold are returned. The creation's payment stays spent, so
    // the amounts end at 100 and 100 and not at the initial 200 and 150.
    CheckTrue(controller->CancelBuild(id));
    CheckAmounts({{"wood", 100}, {"gold", 100}});
    CheckState(id, {.level = 0});
}

// The instant creations and upgrades price levels of 40 s, 100 wood and 1000 gold: 10 each.
void UnitTests::WriteInstantSetting(std::initializer_list<int> levels) {
    // Every listed level gets the same entry, so a creation followed by an upgrade costs 10 + 10 =
    // 20 premium, or 200 wood and 2000 gold when paid the ordinary way.
    for (const int level : levels) {
        EditLevel("TAVERN", level,
                  {.limit = 1,
                   .resource1 = "wood",
                   .cost1 = 100,
                   .resource2 = "gold",
                   .cost2 = 1000,
                   .duration = 40});
    }
}

// With no wood or gold at all, the premium price covers the materials as well as the time, and 10
// - 10 leaves 0.
void UnitTests::testInstantlyCreationOnlyPremium() {
    WriteInstantSetting({0});
    resources->Set("wood", 0);
    resources->Set("gold", 0);
    SetPremium(10);
    CheckTrue(controller->CreateInstantly(kTestBuilding, "TAVERN"));
    CheckExists(kTestBuilding, true);
    CheckState(kTestBuilding, {.building = 0});
    CheckAmounts({{"wood", 0}, {"gold", 0}});
    CheckPremium(0);
}

// The stock would pay for an ordinary creation, yet it is neither spent nor used to lower the
// price: the full 10 premium goes.
void UnitTests::testInstantlyCreationWithRegularResources() {
    WriteInstantSetting({0});
    resources->Set("wood", 100);
    resources->Set("gold", 1000);
    SetPremium(10);
    CheckTrue(controller->CreateInstantly(kTestBuilding, "TAVERN"));
    CheckExists(kTestBuilding, true);
    CheckState(kTestBuilding, {.building = 0});
    CheckAmounts({{"wood", 100}, {"gold", 1000}});
    CheckPremium(0);
}

// A premium of 5 is below the price of 10. The refusal leaves no building behind and takes
// nothing, and it does not fall back on the wood and gold, which would have been enough.
void UnitTests::testInstantlyCreationWithNoResources() {
    WriteInstantSetting({0});
    resources->Set("wood", 100);
    resources->Set("gold", 1000);
    SetPremium(5);
    CheckFalse(controller->CreateInstantly(kTestBuilding, "TAVERN"));
    CheckExists(kTestBuilding, false);
    CheckAmounts({{"wood", 100}, {"gold", 1000}});
    CheckPremium(5);
}

// The 20 premium pays for exactly two steps, checked at 10 after the creation and at 0 after the
// upgrade.
void UnitTests::testInstantlyUpgradeWithOnlyPremium() {
    WriteInstantSetting({0, 1});
    resources->Set("wood", 0);
    resources->Set("gold", 0);
    SetPremium(20);
    CheckTrue(controller->CreateInstantly(kTestBuilding, "TAVERN"));
    CheckExists(kTestBuilding, true);
    CheckState(kTestBuilding, {.level = 0, .building = 0});
    CheckAmounts({{"wood", 0}, {"gold", 0}});
    CheckPremium(10);
    CheckTrue(controller->BuildInstantly(kTestBuilding, 1));
    CheckExists(kTestBuilding, true);
    CheckState(kTestBuilding, {.level = 1, .building = 0});
    CheckAmounts({{"wood", 0}, {"gold", 0}});
    CheckPremium(0);
}

// The wood and gold would cover both levels, but must come through both instant steps unchanged.
void UnitTests::testInstantlyUpgradeWithRegularResources() {
    WriteInstantSetting({0, 1});
    resources->Set("wood", 200);
    resources->Set("gold", 2000);
    SetPremium(20);
    CheckTrue(controller->CreateInstantly(kTestBuilding, "TAVERN"));
    CheckExists(kTestBuilding, true);
    CheckState(kTestBuilding, {.level = 0, .building = 0});
    CheckAmounts({{"wood", 200}, {"gold", 2000}});
    CheckPremium(10);
    CheckTrue(controller->BuildInstantly(kTestBuilding, 1));
    CheckExists(kTestBuilding, true);
    CheckState(kTestBuilding, {.level = 1, .building = 0});
    CheckAmounts({{"wood", 200}, {"gold", 2000}});
    CheckPremium(0);
}

// The creation uses up all the premium, so the upgrade is refused. The building must stay at level
// 0 with no build running, even though the stock could pay for the level.
void UnitTests::testInstantlyUpgradeWithNoResources() {
    WriteInstantSetting({0, 1});
    resources->Set("wood", 200);
    resources->Set("gold", 2000);
    SetPremium(10);
    CheckTrue(controller->CreateInstantly(kTestBuilding, "TAVERN"));
    CheckExists(kTestBuilding, true);
    CheckState(kTestBuilding, {.level = 0, .building = 0});
    CheckAmounts({{"wood", 200}, {"gold", 2000}});
    CheckPremium(0);
    CheckFalse(controller->BuildInstantly(kTestBuilding, 1));
    CheckExists(kTestBuilding, true);
    CheckState(kTestBuilding, {.level = 0, .building = 0});
    CheckAmounts({{"wood", 200}, {"gold", 2000}});
    CheckPremium(0);
}

// Mixes both ways of paying: the creation takes wood and gold and leaves the premium alone, then
// the upgrade takes only premium, with wood and gold already at 0.
void UnitTests::testMixedUpgradeWithNoResources() {
    WriteInstantSetting({0, 1});
    resources->Set("wood", 100);
    resources->Set("gold", 1000);
    SetPremium(10);
    CheckTrue(controller->Create(kTestBuilding, "TAVERN"));
    CheckExists(kTestBuilding, true);
    CheckState(kTestBuilding, {.level = -1, .building = 1});
    CheckAmounts({{"wood", 0}, {"gold", 0}});
    CheckPremium(10);
    // The creation started at 0 and lasts 40 s, so 40 is the first moment at which it is due.
    // FinishBuild then moves the level from -1 to 0.
    controller->UpdateTime(40);
    CheckTrue(controller->FinishBuild(kTestBuilding));
    CheckState(kTestBuilding, {.level = 0, .building = 0});
    CheckAmounts({{"wood", 0}, {"gold", 0}});
    CheckPremium(10);
    CheckTrue(controller->BuildInstantly(kTestBuilding, 1));
    CheckExists(kTestBuilding, true);
    CheckState(kTestBuilding, {.level = 1, .building = 0});
    CheckAmounts({{"wood", 0}, {"gold", 0}});
    CheckPremium(0);
}

// The creation is carried through with FinishBuild before the upgrade is cancelled, so the refund
// can be told apart from the creation's cost. Premium stays at 10 throughout.
void UnitTests::testCancelUpgrade() {
    WriteInstantSetting({0, 1});
    resources->Set("wood", 200);
    resources->Set("gold", 2000);
    SetPremium(10);
    CheckTrue(controller->Create(kTestBuilding, "TAVERN"));
    CheckExists(kTestBuilding, true);
    CheckState(kTestBuilding, {.level = -1, .building = 1});
    CheckAmounts({{"wood", 100}, {"gold", 1000}});
    CheckPremium(10);
    controller->UpdateTime(40);
    CheckTrue(controller->FinishBuild(kTestBuilding));
    CheckState(kTestBuilding, {.level = 0, .building = 0});
    CheckAmounts({{"wood", 100}, {"gold", 1000}});
    CheckPremium(10);
    CheckTrue(controller->Build(kTestBuilding, 1));
    CheckState(kTestBuilding, {.level = 0, .building = 1});
    CheckAmounts({{"wood", 0}, {"gold", 0}});
    CheckPremium(10);
    // The refund is one level's price, 100 wood and 1000 gold. The building returns to level 0
    // with no build running.
    CheckTrue(controller->CancelBuild(kTestBuilding));
    CheckState(kTestBuilding, {.level = 0, .building = 0});
    CheckAmounts({{"wood", 100}, {"gold", 1000}});
    CheckPremium(10);
}

}  // namespace framework_extras::buildings::scenarios::building_case
