// The employee cheats in the booted game: their commands named after the game data's employees, the unlock
// and level-up through the salon's own unlock bonuses, and the clients added to a working employee, which
// the save record carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/save/IPersistentModelGeneratorService.h"
#include "devtools/cheats/CheatsGameRig.h"
#include "devtools/cheats/EmployeeHacks.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/ContextCommands.h"
#include "salon/rules/employees/Primary/IEmployeesSystem.h"
#include "salon/rules/save/GamePersistentModel.h"

namespace {

using devtools::cheats::EmployeeHacks;
using Names = std::vector<std::string>;

// The ids stand in slot order, which the tests rely on when they pass a number: slot 0 is Ana, 1
// is Leo and 2 is Nina.
constexpr const char* kAna = "EMPLOYEE_ANA";
constexpr const char* kLeo = "EMPLOYEE_LEO";
constexpr const char* kNina = "EMPLOYEE_NINA";

// Adds the employees system and the cheat component to the booted game. Both work through the game
// scene's container, so the levels and client counts read here are the ones the cheats change.
class EmployeeHacksTest : public cheatstest::CheatsGameTest {
  public:
    void SetUp() override {
        CheatsGameTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone. Without this check
        // the lines below would go on with a container that may be null.
        if (HasFatalFailure()) return;
        employees = container->TryResolve<salon::rules::IEmployeesSystem>();
        ASSERT_TRUE(employees);
        hacks = Place<EmployeeHacks>("EmployeeHacks");
        ASSERT_TRUE(hacks);
    }
    // Generates a fresh save record and reads one employee's client count from it. The result is
    // -1 when there is no record or no such employee, which keeps both cases apart from a real
    // count of 0. EXPECT is used because ASSERT cannot return from a function with a result.
    [[nodiscard]] int SavedAttended(const std::string& id) const {
        const auto generator = container->TryResolve<
            data::save::IPersistentModelGeneratorService<salon::rules::GamePersistentModel>>();
        EXPECT_TRUE(generator);
        const auto record = generator ? generator->GeneratePersistentModel() : nullptr;
        if (!record) return -1;
        const auto found = record->people.employees.find(id);
        return found == record->people.employees.end() ? -1 : found->second.clientsAttended;
    }

    std::shared_ptr<salon::rules::IEmployeesSystem> employees;
    platform::Ref<EmployeeHacks> hacks;
};

TEST_F(EmployeeHacksTest, OffersItsCommandsNamedAfterTheGameDataEmployeesInSlotOrder) {
    const auto slots = hacks->Slots();
    // Has to be an ASSERT, since the lines below index the slots up to 2.
    ASSERT_EQ(slots.size(), 3u) << "the game data has three employees with an unlock bonus";
    EXPECT_EQ(slots[0].employeeId, kAna);
    EXPECT_EQ(slots[0].unlockBonusId, "BONUS_ANA_UNLOCK");
    EXPECT_EQ(slots[2].employeeId, kNina);
    // Three slots with two commands each, plus the two commands for the whole group, make the
    // eight labels.
    EXPECT_EQ(platform::ContextCommandLabels(*hacks),
              (Names{"Unlock Employees", "LevelUp Ana", "LevelUp Leo", "LevelUp Nina", "Save employees",
                     "Add clients attend Ana", "Add clients attend Leo", "Add clients attend Nina"}));
}

// Levels run from 0 while locked to 1 on unlocking, and then up by one per command, so two
// level-ups take Leo to 3.
TEST_F(EmployeeHacksTest, UnlockingMakesTheEmployeesUnlockedAndEachLevelUpRaisesItsEmployeeByOne) {
    for (const char* id : {kAna, kLeo, kNina}) EXPECT_EQ(employees->GetEmployeeLevel(id), 0) << id;
    ASSERT_TRUE(platform::RunContextCommand(*hacks, "Unlock Employees"));
    for (const char* id : {kAna, kLeo, kNina}) EXPECT_EQ(employees->GetEmployeeLevel(id), 1) << id;

    ASSERT_TRUE(platform::RunContextCommand(*hacks, "LevelUp Leo"));
    EXPECT_EQ(employees->GetEmployeeLevel(kLeo), 2);
    ASSERT_TRUE(platform::RunContextCommand(*hacks, "LevelUp Leo"));
    EXPECT_EQ(employees->GetEmployeeLevel(kLeo), 3);
    EXPECT_EQ(employees->GetEmployeeLevel(kAna), 1) << "the other slots keep their level";
    // The level the cheat reports for the slot has to agree with the one held by the employees
    // system.
    EXPECT_EQ(hacks->SlotLevel(1), 3);
}

TEST_F(EmployeeHacksTest, ALevelUpBeforeTheUnlockAndASecondUnlockChangeNothing) {
    platform::LogCapture log;
    hacks->LevelUpEmployee(0);
    EXPECT_EQ(employees->GetEmployeeLevel(kAna), 0);
    // The slot reports 1 even while the employee's own level is 0, and the refused level-up must
    // not move it.
    EXPECT_EQ(hacks->SlotLevel(0), 1);
    EXPECT_TRUE(log.ContainsSubstring("Slot 0 is not unlocked"));

    hacks->BonusEmployees();
    // The second call must be refused with a log line instead of giving the unlock bonus again.
    hacks->BonusEmployees();
    EXPECT_TRUE(log.ContainsSubstring("The employees are unlocked already"));
    hacks->LevelUpEmployee(0);
    // One unlock and one level-up make 2; had the second unlock counted, Ana would be at 3.
    EXPECT_EQ(employees->GetEmployeeLevel(kAna), 2) << "one bonus per employee";
}

TEST_F(EmployeeHacksTest, AddingClientsTwiceAddsAHundredToTheWorkingEmployeeAndTheSaveRecordsIt) {
    // Read from the running game rather than written as a number, because frames have already run
    // since the save was loaded. From 29, for example, the two commands together must end at 129.
    const int before = employees->GetEmployeeClientsAttended(kAna);
    ASSERT_TRUE(platform::RunContextCommand(*hacks, "Add clients attend Ana"));
    const auto remembered = hacks->rememberedEmployees();
    EXPECT_GT(remembered, 0u);
    ASSERT_TRUE(platform::RunContextCommand(*hacks, "Add clients attend Ana"));
    // The first command fills the remembered set and the second must reuse it. A larger number
    // here would mean that the same employees had been added again.
    EXPECT_EQ(hacks->rememberedEmployees(), remembered) << "the working employees are remembered once";
    EXPECT_EQ(employees->GetEmployeeClientsAttended(kAna), before + 100);
    // The live count and a newly generated save record must agree, so the added clients would
    // survive a save.
    EXPECT_EQ(SavedAttended(kAna), before + 100);
}

TEST_F(EmployeeHacksTest, AnEmployeeAwayFromWorkGetsNoClientsAndTheLineSaysSo) {
    platform::LogCapture log;
    const int before = employees->GetEmployeeClientsAttended(kLeo);
    // Slot 1 is Leo, who is away from work in the loaded save.
    hacks->AddClientsAttended(1);
    EXPECT_EQ(employees->GetEmployeeClientsAttended(kLeo), before);
    EXPECT_TRUE(log.ContainsSubstring("EMPLOYEE_LEO is not among the working employees"));
    // An unknown label is refused by the command runner: it returns false and logs the name it
    // could not find.
    EXPECT_FALSE(platform::RunContextCommand(*hacks, "LevelUp Zed"));
    EXPECT_TRUE(log.ContainsSubstring("has no command \"LevelUp Zed\""));
}

}  // namespace
