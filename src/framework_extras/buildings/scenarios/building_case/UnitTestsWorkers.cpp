// Experience and worker scenarios.
#include "framework_extras/buildings/scenarios/building_case/UnitTests.h"

namespace framework_extras::buildings::scenarios::building_case {

void UnitTests::testXpReward() {
    const int rewards[] = {10, 20};
    // The level also indexes `rewards`, so the array needs an entry for each level listed: 10 for
    // the creation, 20 for the upgrade.
    for (int level : {0, 1}) {
        EditLevel("TAVERN", level,
                  {.limit = 1,
                   .resource1 = "wood",
                   .cost1 = 100,
                   .resource2 = "gold",
                   .cost2 = 1000,
                   .duration = 40,
                   .xp = rewards[level]});
    }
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
    // The recorded reward belongs to the level just finished. It is read before the next operation
    // starts.
    CheckEqual(10, controller->lastOperation->xp, "record xp");

    CheckTrue(controller->Build(kTestBuilding, 1));
    CheckState(kTestBuilding, {.level = 0, .building = 1});
    CheckAmounts({{"wood", 0}, {"gold", 0}});
    CheckPremium(10);

    // The upgrade started at 40 and lasts 40 s, so it is due at 80 on the absolute clock.
    controller->UpdateTime(80);
    CheckTrue(controller->FinishBuild(kTestBuilding));
    CheckState(kTestBuilding, {.level = 1, .building = 0});
    CheckAmounts({{"wood", 0}, {"gold", 0}});
    CheckPremium(10);
    CheckEqual(20, controller->lastOperation->xp, "record xp");
}

// The builder is only lent: Create takes it together with the wood, and FinishBuild gives it back
// while the wood stays spent.
void UnitTests::testWorkerRequiredForCreate() {
    WriteWorkerSetting(1, std::nullopt);
    resources->Set("wood", 100);
    resources->Set("builder", 1);
    CheckTrue(controller->Create(kTestBuilding, "TAVERN"));
    CheckAmounts({{"wood", 0}, {"builder", 0}});
    controller->UpdateTime(10);
    CheckTrue(controller->FinishBuild(kTestBuilding));
    CheckAmounts({{"wood", 0}, {"builder", 1}});
}

// The wood would be enough, but without a free builder the creation is refused, and the wood must
// not be taken.
void UnitTests::testWorkerRequiredForCreateFail() {
    WriteWorkerSetting(1, std::nullopt);
    resources->Set("wood", 100);
    resources->Set("builder", 0);
    CheckFalse(controller->Create(kTestBuilding, "TAVERN"));
    CheckAmounts({{"wood", 100}, {"builder", 0}});
}

// An instant creation costs 2 gems and touches neither the wood nor the free builder.
void UnitTests::testWorkerRequiredForCreateInstant() {
    WriteWorkerSetting(1, std::nullopt);
    resources->Set("wood", 100);
    resources->Set("builder", 1);
    resources->Set("gems", 2);
    CheckTrue(controller->CreateInstantly(kTestBuilding, "TAVERN"));
    CheckAmounts({{"wood", 100}, {"gems", 0}, {"builder", 1}});
}

// With no builder free the instant creation still succeeds at the same 2 gems, whereas Create
// refuses in that state.
void UnitTests::testWorkerNotRequiredForCreateInstant() {
    WriteWorkerSetting(1, std::nullopt);
    resources->Set("wood", 100);
    resources->Set("builder", 0);
    resources->Set("gems", 2);
    CheckTrue(controller->CreateInstantly(kTestBuilding, "TAVERN"));
    CheckAmounts({{"wood", 100}, {"gems", 0}, {"builder", 0}});
}

// One builder serves both builds in turn, because the first FinishBuild returns it before Build
// needs it.
void UnitTests::testWorkerRequiredForBuild() {
    WriteWorkerSetting(1, 20);
    resources->Set("wood", 300);
    resources->Set("builder", 1);
    CheckTrue(controller->Create(kTestBuilding, "TAVERN"));
    CheckAmounts({{"wood", 200}, {"builder", 0}});
    controller->UpdateTime(10);
    CheckTrue(controller->FinishBuild(kTestBuilding));
    CheckAmounts({{"wood", 200}, {"builder", 1}});
    CheckTrue(controller->Build(kTestBuilding, 1));
    CheckAmounts({{"wood", 0}, {"builder", 0}});
    // The upgrade starts at 10 and lasts 20 s, so it is due at 30. Its 200 wood use up what the
    // creation left of the 300.
    controller->UpdateTime(30);
    CheckTrue(controller->FinishBuild(kTestBuilding));
    CheckAmounts({{"wood", 0}, {"builder", 1}});
}

void UnitTests::testWorkerRequiredForBuildInstant() {
    WriteWorkerSetting(1, 20);
    resources->Set("wood", 300);
    resources->Set("gems", 4);
    resources->Set("builder", 1);
    CheckTrue(controller->Create(kTestBuilding, "TAVERN"));
    CheckAmounts({{"wood", 200}, {"gems", 4}, {"builder", 0}});
    controller->UpdateTime(10);
    CheckTrue(controller->FinishBuild(kTestBuilding));
    CheckAmounts({{"wood", 200}, {"gems", 4}, {"builder", 1}});
    // The upgrade's whole price is paid as 4 gems, so the 200 wood stay and the builder returned
    // by the creation is not taken again.
    CheckTrue(controller->BuildInstantly(kTestBuilding, 1));
    CheckAmounts({{"wood", 200}, {"gems", 0}, {"builder", 1}});
}

// Finishing a running build is cheaper than BuildInstantly: the 200 wood were paid when Build
// started, so only the remaining time is charged, here 1 gem against 4. It also returns the
// builder at once.
void UnitTests::testWorkerRequiredForFinishInstant() {
    WriteWorkerSetting(1, 20);
    resources->Set("wood", 300);
    resources->Set("gems", 1);
    resources->Set("builder", 1);
    CheckTrue(controller->Create(kTestBuilding, "TAVERN"));
    CheckAmounts({{"wood", 200}, {"gems", 1}, {"builder", 0}});
    controller->UpdateTime(10);
    CheckTrue(controller->FinishBuild(kTestBuilding));
    CheckAmounts({{"wood", 200}, {"gems", 1}, {"builder", 1}});
    CheckTrue(controller->Build(kTestBuilding, 1));
    CheckAmounts({{"wood", 0}, {"gems", 1}, {"builder", 0}});
    controller->UpdateTime(20);
    CheckTrue(controller->FinishBuildInstantly(kTestBuilding));  // 10 s of 20 left
    CheckAmounts({{"wood", 0}, {"gems", 0}, {"builder", 1}});
}

}  // namespace framework_extras::buildings::scenarios::building_case
