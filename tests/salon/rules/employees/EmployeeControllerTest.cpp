/*
 * Covers the names an employee derives from its machine and id, and the bonuses it gets from its
 * level. The bonus tests set definitions and levels on the rig first, then initialize the system,
 * and read the results from the runtime totals. Bonuses are applied again when a level or the
 * staff changes, so much of the checking is that a new application replaces the old entries and
 * comes to an end.
 */
#include <gtest/gtest.h>

#include "EmployeesFakes.h"

namespace employeestest {
namespace {

const std::string kAna = "EMPLOYEE_ANA";
const std::string kLeo = "EMPLOYEE_LEO";
using S = eUpgradeSystemType;
using SS = eUpgradeSubSystemType;
using R = eUpgradeResourceType;

// Makes the inherited GetVisualSuffix callable from the test; the inherited constructors let it be
// built just like a plain employee.
struct SuffixProbe : EmployeeController {
    using EmployeeController::EmployeeController;
    std::string Suffix() { return GetVisualSuffix(); }
};

TEST(EmployeeControllerTest, StateAndVisualSuffixReadTheirNames) {
    struct Case {
        const char* machine;
        const char* state;
    };
    // "Main" has a fixed name of its own, and a repeated "SubFSM" ending is removed completely, so
    // "CutSubFSMSubFSM" gives "Cut". Case matters: "main" passes through unchanged.
    for (const auto& c : std::vector<Case>{{"Main", "Selector"},
                                           {"RestSubFSM", "Rest"},
                                           {"CutSubFSMSubFSM", "Cut"},
                                           {"Sleeping", "Sleeping"},
                                           {"main", "main"}}) {
        EXPECT_EQ(EmployeeController::StateName(c.machine), c.state) << c.machine;
    }
    // The suffix is the lowercased text after the last underscore. With no underscore it is the
    // whole id, and an id ending in one gives an empty suffix.
    for (const auto& [id, suffix] : std::vector<std::pair<std::string, std::string>>{
             {"EMPLOYEE_ANA", "ana"}, {"A_B_C", "c"}, {"SOLO", "solo"}, {"TRAILING_", ""}}) {
        auto record = std::make_shared<VeskoPeopleStaticModel>();
        record->id = id;
        auto probe = std::make_shared<SuffixProbe>(std::make_unique<EmployeeModel>(1, record),
                                                   modules::people::PeopleController::Services{});
        EXPECT_EQ(probe->Suffix(), suffix) << id;
        EXPECT_EQ(probe->EmployeeModel().EmployeeType, eEmployeeType::None);
        EXPECT_EQ(probe->State(), "") << "no machine";
    }
}

TEST(EmployeeControllerTest, BasicBonusesApplyAtTheUnlockLevelAndTheMainCharacterGrowsWithTheStaff) {
    EmployeesRig rig;
    // The level indexes the value list: at level 1 the main character's {0.02, 0.05} gives 0.05.
    // Definitions and records must be in place before Initialize, which already spawns and applies
    // the main character.
    rig.bonusRecords->Add("MAIN_MONEY", "MainMoneyBonus", kMainId, {0.02f, 0.05f}, 1);
    rig.bonusRecords->Add("ANA_HAIR", "HairMoneyGeneral", kAna, {0.0f, 0.1f, 0.2f}, 2, 1);
    rig.bonusRecords->Add("ANA_UNLOCK", "EmployeeUnlock", kAna, {1.0f}, 0);
    rig.ports->Record(kMainId, {"MAIN_MONEY", "NO_SUCH_BONUS"});
    rig.ports->Record(kAna, {"ANA_HAIR"});
    rig.ports->levels = {{kMainId, 1}};
    const auto money = [&](const std::string& id) {
        return rig.employeesBonus->GetTotalBonusFromEmployee(id, S::Hair, SS::General, R::Money);
    };

    rig.system->Initialize();
    const auto main = rig.system->MainEmployee();
    EXPECT_EQ(main->Bonus()->GetCurrentLevel(), 1);
    EXPECT_EQ(main->Bonus()->BonusList().size(), 1u) << "an id without a definition is skipped";
    EXPECT_FLOAT_EQ(money(kMainId), 0.05f) << "alone: x 1";

    // A locked employee applies nothing; its arrival still refreshes the main character.
    const auto ana = rig.system->ActivateEmployee(kAna, eWorkAreaType::ZezuvIder);
    // No level was set for this id, so the port answers 0 and her listed hair bonus stays
    // unapplied.
    EXPECT_EQ(ana->Bonus()->GetCurrentLevel(), 0);
    EXPECT_TRUE(ana->Bonus()->BonusList().empty());
    EXPECT_FLOAT_EQ(money(kMainId), 0.10f) << "x 2";

    // A card unlocks her at level 2: she re-applies at once.
    auto card = std::make_shared<Level>(2);
    // The port's level is raised before Apply, because the unlock makes her read it again on the
    // spot.
    rig.ports->levels[kAna] = 2;
    rig.bonusSystem->Create("ANA_UNLOCK", card)->Apply();
    EXPECT_EQ(ana->Bonus()->GetCurrentLevel(), 2);
    // Level 2 picks 0.2 and the level multiplies it, giving 0.4. Two people work both here and in
    // the level 1 check below, so the factor follows her level and not the staff count.
    EXPECT_FLOAT_EQ(money(kAna), 0.2f * 2);
    card->value = 1;
    rig.ports->levels[kAna] = 1;
    rig.bonusSystem->Bonuses().back()->Apply();
    EXPECT_FLOAT_EQ(money(kAna), 0.1f * 1);
    EXPECT_EQ(rig.runtime->employeesBonuses[kAna].size(), 1u) << "re-applied, not duplicated";
    EXPECT_FLOAT_EQ(rig.employeesBonus->GetTotalBonusFromEmployee(*ana, S::Hair, SS::General, R::Money),
                    0.1f);

    // Leaving keeps her entries; the main character's staff count drops as soon as she is gone.
    rig.system->DespawnEmployee(ana);
    EXPECT_FLOAT_EQ(money(kMainId), 0.10f) << "still listed until the tick";
    rig.system->Tick(0.016f);
    EXPECT_FLOAT_EQ(money(kAna), 0.1f);
    EXPECT_FLOAT_EQ(money(kMainId), 0.05f) << "x 1 again";
}

TEST(EmployeeControllerTest, AnEmployeeListingItsOwnUnlockDoesNotRefreshWithoutEnd) {
    EmployeesRig rig;
    rig.bonusRecords->Add("LEO_UNLOCK", "EmployeeUnlock", kLeo, {1.0f}, 0);
    rig.ports->Record(kLeo, {"LEO_UNLOCK"});
    rig.runtime->employeesUnlockedLevels[kLeo] = 3;
    rig.system->Initialize();
    const auto leo = rig.system->ActivateEmployee(kLeo, eWorkAreaType::ZezuvIder);
    ASSERT_NE(leo, nullptr);
    // Refreshing applies the unlock, which asks the same working employee to refresh again. Unless
    // that inner call is cut off, the recursion never returns, so reaching the next line is part
    // of the check.
    leo->Bonus()->RefreshBonuses();  // the unlock finds him working and refreshes him from inside
    EXPECT_EQ(rig.runtime->employeesUnlockedLevels[kLeo], 3);
}

}  // namespace
}  // namespace employeestest
