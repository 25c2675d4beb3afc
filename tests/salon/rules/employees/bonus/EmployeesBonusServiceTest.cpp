/*
 * Pins down how a bonus value is calculated and which runtime entries each bonus type writes,
 * updates and removes. Most tests add records to a fresh rig, apply them, and compare the
 * employee's entries as triples of system, subsystem and resource. Values come from the record's
 * table, the level and, for the main character, the number working. Unlock records take a separate
 * path that stores a level instead of entries. The last test covers the accumulator, which sums
 * named bonuses and needs no rig.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "BonusFakes.h"
#include "platform/log/LogCapture.h"
#include "salon/rules/employees/bonus/AccumulatedBonus.h"
#include "salon/rules/employees/bonus/eBonusType.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace employeestest {
namespace {

using S = eUpgradeSystemType;
using SS = eUpgradeSubSystemType;
using R = eUpgradeResourceType;
using Triple = std::tuple<S, SS, R>;
const std::string kMain = "MAINCHARACTER_ZEDQUARLOW";
const std::string kBonusEmployee = "EMPLOYEE_ANA";

// Drops the values and keeps the order, so comparing two results also checks the order in which
// the entries were written.
std::vector<Triple> Triples(const std::vector<EmployeeUpgradeBonusModel>& entries) {
    std::vector<Triple> triples;
    for (const auto& entry : entries)
        triples.emplace_back(entry.systemType, entry.subSystemType, entry.resourceType);
    return triples;
}

TEST(EmployeesBonusServiceTest, ValueIsTheLevelEntryTimesTheLevelsCountedOrTheStaffForTheMainCharacter) {
    struct Case {
        const char* name;
        std::vector<float> values;
        int maxLevel, minLevel, level;
        bool main;
        int staff;
        float expected;
    };
    // The table index is limited by maxLevel, by the last entry and by 0, but the factor uses the
    // uncapped level. With maxLevel 1 and level 4, entry 1 is read and multiplied by 4 - 1 + 1,
    // giving 0.2 x 4. Level 0 from a first level of 1, and level -1 from 0, both give a factor of
    // 0. For the main character the factor is the number working, where 4 stands for three
    // employees plus the main character.
    const std::vector<Case> cases{
        {"level 2 from 1", {0.1f, 0.2f, 0.3f}, 2, 1, 2, false, 1, 0.3f * 2},
        {"level 0 asked by a screen", {0.1f, 0.2f, 0.3f}, 2, 1, 0, false, 1, 0.0f},
        {"level 1 counts once", {0.1f, 0.2f, 0.3f}, 2, 1, 1, false, 1, 0.2f},
        {"above maxLevel reads maxLevel", {0.1f, 0.2f, 0.3f}, 1, 1, 4, false, 1, 0.2f * 4},
        {"above the table reads the last", {0.1f, 0.2f, 0.3f}, 9, 0, 5, false, 1, 0.3f * 6},
        {"negative level reads entry 0", {0.1f, 0.2f}, 1, 0, -1, false, 1, 0.0f},
        {"main character alone", {0.05f, 0.5f}, 1, 0, 1, true, 1, 0.5f},
        {"main character with three employees", {0.05f, 0.5f}, 1, 0, 1, true, 4, 0.5f * 4},
        {"no values", {}, 3, 0, 2, false, 1, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BonusRig rig;
        rig.employees->working = c.staff;
        const auto record =
            rig.records->Add("B", "HairMoneyGeneral", kBonusEmployee, c.values, c.maxLevel, c.minLevel);
        EXPECT_FLOAT_EQ(rig.employeesBonus->CalculateBonusPercentage(*record, c.level, c.main), c.expected);
    }

    // By id: the level comes from the employees system and the main character is told by its id.
    BonusRig rig;
    rig.employees->working = 3;
    rig.employees->levels = {{kBonusEmployee, 2}, {kMain, 1}};
    const auto ana = rig.records->Add("A", "HairMoneyGeneral", kBonusEmployee, {0.1f, 0.2f, 0.3f}, 2, 1);
    // Level 2 reads 0.3 and counts twice, 2 - 1 + 1.
    EXPECT_FLOAT_EQ(rig.employeesBonus->CalculateBonusPercentage(*ana, kBonusEmployee), 0.6f);
    // The same record asked for the main character uses level 1, so 0.2, times the 3 working: the
    // id decides the formula, not the record's owner.
    EXPECT_FLOAT_EQ(rig.employeesBonus->CalculateBonusPercentage(*ana, kMain), 0.2f * 3);
    // Ids are matched with case. Treated as the main character, this one would give 0.1 x 3
    // instead of 0.
    EXPECT_FLOAT_EQ(rig.employeesBonus->CalculateBonusPercentage(*ana, "mainCharacter_zedquarlow"), 0.0f)
        << "level 0 of an unknown id, not the main character";
}

TEST(EmployeesBonusServiceTest, EachTypeWritesItsTriplesWithTheEmployeeValue) {
    struct Case {
        const char* type;
        std::vector<Triple> triples;
    };
    const std::vector<Case> cases{
        {"MainMoneyBonus", {{S::Hair, SS::General, R::Money}, {S::Beard, SS::General, R::Money}}},
        {"MainReputationBonus",
         {{S::Hair, SS::General, R::Reputation}, {S::Beard, SS::General, R::Reputation}}},
        {"ShampooGeneralBoost",
         {{S::Global, SS::DoubleChance, R::Money},
          {S::Global, SS::DoubleChance, R::Reputation},
          {S::Global, SS::TripleChance, R::Money},
          {S::Global, SS::TripleChance, R::Reputation}}},
        {"HairMoneyGeneral", {{S::Hair, SS::General, R::Money}}},
        {"HairMoneyBasic", {{S::Hair, SS::Basic, R::Money}}},
        {"HairTimeBasic", {{S::Hair, SS::Basic, R::Time}}},
        {"HairReputationBasic", {{S::Hair, SS::Basic, R::Reputation}}},
        {"HairReputationGeneral", {{S::Hair, SS::General, R::Reputation}}},
        {"HairMoneyAdvanced", {{S::Hair, SS::Advanced, R::Money}}},
        {"HairTimeElaborated", {{S::Hair, SS::Elaborated, R::Time}}},
        {"BeardMoneyGeneral", {{S::Beard, SS::General, R::Money}}},
        {"BeardMoneyElaborated", {{S::Beard, SS::Elaborated, R::Money}}},
        {"BeardMoneyAdvanced", {{S::Beard, SS::Advanced, R::Money}}},
        {"BeardReputationGeneral", {{S::Beard, SS::General, R::Reputation}}},
        {"HairTimeGeneral", {{S::Hair, SS::General, R::Time}}},
        {"Unknown", {}},
        {"hairMoneyGeneral", {}},
    };
    // Each case gets its own rig, since entries of one type would otherwise mix with those of the
    // next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        BonusRig rig;
        // Level 3 is above maxLevel 1, so entry 1 is read and the value is 0.25 x (3 - 1 + 1) =
        // 0.75. The owner is an ordinary employee, so the main income types follow the level
        // formula here too.
        rig.records->Add("B", c.type, kBonusEmployee, {0.1f, 0.25f}, 1, 1);
        rig.Apply("B", std::make_shared<Level>(3), kBonusEmployee);
        EXPECT_EQ(Triples(rig.Entries(kBonusEmployee)), c.triples);
        // A type with several triples writes the full value to each one; it is not divided among
        // them.
        for (const auto& entry : rig.Entries(kBonusEmployee)) EXPECT_FLOAT_EQ(entry.Value(), 0.25f * 3);
    }
}

TEST(EmployeesBonusServiceTest, BelowTheFirstCountingLevelOnlyTheMainIncomeApplies) {
    BonusRig rig;
    rig.records->Add("UP", "HairTimeBasic", kBonusEmployee, {0.1f, 0.2f}, 1, 1);
    rig.records->Add("SH", "ShampooGeneralBoost", kBonusEmployee, {0.1f, 0.2f}, 1, 1);
    rig.records->Add("MAIN", "MainMoneyBonus", kBonusEmployee, {0.1f, 0.2f}, 1, 1);
    // One level below minLevelToApply, so the factor is 1 - 1 = 0 for all three records.
    const auto level = std::make_shared<Level>(0);
    for (const auto* id : {"UP", "SH", "MAIN"}) rig.Apply(id, level, kBonusEmployee);
    // The main income still writes its two entries, with value 0, while the other two types write
    // none. Checking the triples tells an entry worth nothing from a missing one.
    EXPECT_EQ(Triples(rig.Entries(kBonusEmployee)),
              (std::vector<Triple>{{S::Hair, SS::General, R::Money}, {S::Beard, SS::General, R::Money}}));
    EXPECT_FLOAT_EQ(rig.Entries(kBonusEmployee)[0].Value(), 0.1f * 0);
}

TEST(EmployeesBonusServiceTest, ReapplyingUpdatesTheEntriesInPlaceAndRemoveTakesOnlyItsOwn) {
    BonusRig rig;
    rig.records->Add("MAIN", "MainMoneyBonus", kBonusEmployee, {0.1f, 0.2f, 0.3f}, 2, 1);
    rig.records->Add("SH", "ShampooGeneralBoost", kBonusEmployee, {0.1f, 0.2f, 0.3f}, 2, 1);
    rig.records->Add("HAIR", "HairMoneyGeneral", kBonusEmployee, {0.1f, 0.2f, 0.3f}, 2, 1);
    const auto level = std::make_shared<Level>(1);
    auto main = rig.Apply("MAIN", level, kBonusEmployee);
    auto shampoo = rig.Apply("SH", level, kBonusEmployee);
    // Two entries from the main income and four from the shampoo boost.
    ASSERT_EQ(rig.Entries(kBonusEmployee).size(), 6u);

    // The level is held by the provider and by the employees system. The rig's Apply() sets the
    // second one, but the controllers are applied directly below, so both have to be changed by
    // hand.
    level->value = 2;
    rig.employees->levels[kBonusEmployee] = 2;
    main->Apply();
    shampoo->Apply();
    ASSERT_EQ(rig.Entries(kBonusEmployee).size(), 6u) << "one entry per triple";
    for (const auto& entry : rig.Entries(kBonusEmployee)) EXPECT_FLOAT_EQ(entry.Value(), 0.3f * 2);

    // The general hair money triple is shared with the main income: a later bonus of that triple takes the
    // entry over, and removing either removes it.
    auto hair = rig.Apply("HAIR", level, kBonusEmployee);
    // Still 6, because the new bonus reuses the existing hair money entry. The total is therefore
    // 0.3 x 2 = 0.6 and not 1.2, which adding a second entry would give.
    EXPECT_EQ(rig.Entries(kBonusEmployee).size(), 6u);
    EXPECT_FLOAT_EQ(
        rig.employeesBonus->GetTotalBonusFromEmployee(kBonusEmployee, S::Hair, SS::General, R::Money), 0.6f);

    // Picks the controller by address, so no other bonus can match, whatever its record holds.
    rig.system.Remove([&](const auto& bonus) { return &bonus == shampoo.get(); });
    EXPECT_EQ(Triples(rig.Entries(kBonusEmployee)),
              (std::vector<Triple>{{S::Hair, SS::General, R::Money}, {S::Beard, SS::General, R::Money}}));
    // The main income and the hair bonus both claim the hair money triple, so disposing must work
    // when the other one has already taken that entry away.
    rig.system.Dispose();
    EXPECT_TRUE(rig.Entries(kBonusEmployee).empty());
}

TEST(EmployeesBonusServiceTest, TotalsAddOnlyTheEmployeesEntriesOfExactlyThatTriple) {
    BonusRig rig;
    // Written straight into the runtime model to test the sum alone. The values double from 0.25
    // to 2, so a wrong total shows exactly which entries were added by mistake.
    rig.runtime->employeesBonuses[kBonusEmployee] = {{S::Hair, SS::Basic, R::Time, 0.25f},
                                                     {S::Hair, SS::Basic, R::Money, 0.5f},
                                                     {S::Beard, SS::Basic, R::Time, 1.0f}};
    rig.runtime->employeesBonuses[kMain] = {{S::Hair, SS::Basic, R::Time, 2.0f}};
    EXPECT_FLOAT_EQ(
        rig.employeesBonus->GetTotalBonusFromEmployee(kBonusEmployee, S::Hair, SS::Basic, R::Time), 0.25f);
    // General is a subsystem of its own and does not match the Basic entries.
    EXPECT_FLOAT_EQ(
        rig.employeesBonus->GetTotalBonusFromEmployee(kBonusEmployee, S::Hair, SS::General, R::Time), 0.0f);
    // An employee without a list gives 0 instead of failing.
    EXPECT_FLOAT_EQ(rig.employeesBonus->GetTotalBonusFromEmployee("NOBODY", S::Hair, SS::Basic, R::Time),
                    0.0f);
    EXPECT_TRUE(
        EmployeesBonusService::IsValidBonus(rig.Entries(kBonusEmployee)[2], S::Beard, SS::Basic, R::Time));
    EXPECT_FALSE(
        EmployeesBonusService::IsValidBonus(rig.Entries(kBonusEmployee)[2], S::Beard, SS::Basic, R::Money));
}

TEST(EmployeesBonusServiceTest, ARecordWithoutValuesIsSkippedWithOneLogLine) {
    platform::LogCapture capture;
    BonusRig rig;
    rig.records->Add("EMPTY", "HairMoneyGeneral", kBonusEmployee, {}, 3, 0);
    rig.records->Add("ODD", "NoSuchType", kBonusEmployee, {0.5f}, 3, 0);
    // Level 2 is past the first counting level 0, so neither record is skipped on account of its
    // level.
    const auto level = std::make_shared<Level>(2);
    // Both records still yield a controller, and applying it writes nothing.
    ASSERT_NE(rig.Apply("EMPTY", level, kBonusEmployee), nullptr);
    ASSERT_NE(rig.Apply("ODD", level, kBonusEmployee), nullptr);
    EXPECT_TRUE(rig.Entries(kBonusEmployee).empty());
    // The single warning belongs to the empty record; the unknown type passes without one.
    EXPECT_EQ(capture.Count(platform::LogType::Warning), 1);
    EXPECT_TRUE(capture.Contains("#Bonus# Bonus EMPTY has no values and is skipped"));
}

TEST(EmployeesBonusServiceTest, UnlockLevelIsValueTimesCardLevelRoundedHalfToEven) {
    struct Case {
        float value;
        int cardLevel;
        int expected;
    };
    // 1.5 and 2.5 both round to 2, and 0.5 x 3 = 1.5 does as well. Rounding halves up would turn
    // 2.5 into 3.
    for (const auto& c :
         std::vector<Case>{{1.0f, 3, 3}, {1.5f, 1, 2}, {2.5f, 1, 2}, {0.5f, 3, 2}, {1.0f, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.value) + " x " + std::to_string(c.cardLevel));
        BonusRig rig;
        rig.records->Add("UNLOCK", "EmployeeUnlock", kBonusEmployee, {c.value}, 0);
        const auto card = std::make_shared<Level>(c.cardLevel);
        // Created through the system and not with the rig's Apply(), which would also set the
        // employee's own level. Only the card's level should matter here.
        auto bonus = rig.system.Create("UNLOCK", card);
        bonus->Apply();
        // A card at level 0 stores a 0; at() would throw if no value had been written.
        EXPECT_EQ(rig.runtime->employeesUnlockedLevels.at(kBonusEmployee), c.expected);
        EXPECT_TRUE(rig.Entries(kBonusEmployee).empty()) << "an unlock writes no entry";
        bonus->Remove();
        // Removing erases the key, which differs from leaving an unlocked level of 0 behind.
        EXPECT_FALSE(rig.runtime->employeesUnlockedLevels.contains(kBonusEmployee));
    }
}

TEST(EmployeesBonusServiceTest, TypeNamesReadByExactName) {
    EXPECT_EQ(StringExtensions::ToEnumType<eBonusType>("HairTimeGeneral"), eBonusType::HairTimeGeneral);
    // Fixes the numeric values, so putting an enumerator in front of these fails the test.
    EXPECT_EQ(static_cast<int>(eBonusType::HairTimeGeneral), 16);
    EXPECT_EQ(static_cast<int>(eBonusType::ShampooGeneralBoost), 4);
    EXPECT_EQ(StringExtensions::ToEnumType<eBonusType>("employeeUnlock"), eBonusType::Unknown);
}

TEST(AccumulatedBonusTest, AddsUpAsAFactorAndAsAWholeAmountRoundedHalfToEven) {
    AccumulatedBonus bonus;
    // With nothing added the factor is 1, so multiplying by it changes nothing. The factor is 1
    // plus the sum, while the whole amount is the rounded sum alone.
    EXPECT_FLOAT_EQ(bonus.PercentageBonus(), 1.0f);
    bonus.AddBonus("a", 0.25f);
    bonus.AddBonus("b", 0.25f);
    EXPECT_FLOAT_EQ(bonus.PercentageBonus(), 1.5f);
    EXPECT_EQ(bonus.AdditiveBonus(), 0) << "0.5 rounds to 0";
    // Adding under an existing name replaces its value: 1.25 + 0.25 = 1.5, where adding on top
    // would give 1.75.
    bonus.AddBonus("a", 1.25f);
    EXPECT_EQ(bonus.AdditiveBonus(), 2) << "1.5 rounds to 2, the value of a replaced";
    bonus.AddBonus("c", 1.0f);
    EXPECT_EQ(bonus.AdditiveBonus(), 2) << "2.5 rounds to 2";
    bonus.RemoveBonus("c");
    // Removing an unknown name has no effect; the sum is back at 1.5, which makes the factor 2.5.
    bonus.RemoveBonus("missing");
    EXPECT_FLOAT_EQ(bonus.PercentageBonus(), 2.5f);
    bonus.Reset();
    EXPECT_EQ(bonus.AdditiveBonus(), 0);
}

}  // namespace
}  // namespace employeestest
