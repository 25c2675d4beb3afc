/*
 * Checks a single style controller against one game data record: levelling, bonuses, training
 * price, unlock conditions and save data. Each test starts from the three-level record that the
 * fixture adds, changes its fields where needed and then builds a controller over it with
 * rig.Controller. The wallet, statistics and gameplay fakes of the rig serve as the controller's
 * inputs and its event log. Levels count from 0, with -1 for a locked style, so a maxLevel of 3
 * ends at level 2.
 */
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "salon/rules/styles/StyleFakes.h"

namespace styletest {
namespace {

struct StyleControllerTest : ::testing::Test {
    StylesRig rig;
    std::shared_ptr<StyleStaticModel> record = rig.records->Add("STYLE_HAIR_01", "Hair");
};

TEST_F(StyleControllerTest, ALockedStyleTrainsToItsMaximumAndReportsEachLevel) {
    const auto style = rig.Controller(record);
    EXPECT_EQ(style->Level(), -1);
    EXPECT_FALSE(style->IsUnlocked());
    EXPECT_EQ(style->Category(), eStyleCategory::Advanced);
    // Locked: the base values.
    EXPECT_FLOAT_EQ(style->Model()->GetTotalMoney(), 40);
    EXPECT_FLOAT_EQ(style->Model()->GetTotalTime(), 20);

    // Four calls starting at -1 pass through 0, 1 and 2. The fourth cannot go higher, but it still
    // reports level 2 once more.
    for (int i = 0; i < 4; ++i) style->LevelUp();
    EXPECT_EQ(rig.gameplay->levelUps, (std::vector<int>{0, 1, 2, 2}));
    EXPECT_TRUE(style->IsMaxLevelReached());
    EXPECT_EQ(style->Model()->GetCurrentLevel(), 2);
    // The 0.5 bonus of level 2 raises money from 40 to 60 and reputation from 8 to 12, and takes
    // half off the time, from 20 to 10.
    EXPECT_FLOAT_EQ(style->Model()->GetTotalMoney(), 60);
    EXPECT_FLOAT_EQ(style->Model()->GetTotalReputation(), 12);
    EXPECT_FLOAT_EQ(style->Model()->GetTotalTime(), 10);
}

TEST_F(StyleControllerTest, AStyleUnlockedFromTheStartWithOneLevelStaysAtLevelZero) {
    record->isUnlocked = true;
    // A maxLevel of 1 means that level 0 is already the last one.
    record->maxLevel = 1;
    const auto style = rig.Controller(record);
    EXPECT_EQ(style->Level(), 0);
    EXPECT_TRUE(style->IsMaxLevelReached());
    style->LevelUp();
    EXPECT_EQ(style->Level(), 0);
    EXPECT_EQ(rig.gameplay->levelUps, (std::vector<int>{0}));
}

TEST_F(StyleControllerTest, LevelsAtOrAboveTheMaximumReadTheLastLevel) {
    const auto style = rig.Controller(record);
    // Level 6 lies past the last index, 2, and reads its entry. The getters answer in percent
    // while the record holds fractions: 0.5 becomes 50.
    EXPECT_FLOAT_EQ(style->GetSpeedBonus(record->maxLevel + 3), 50);
    EXPECT_FLOAT_EQ(style->GetMoneyBonus(1), 25);
    EXPECT_FLOAT_EQ(style->GetReputationBonus(3), 50);
    EXPECT_EQ(style->UnlockReputationPoints(7), 20);
    EXPECT_FLOAT_EQ(style->FormationCost(3), 300);
}

TEST_F(StyleControllerTest, FormationCostRoundsHalvesToEvenAndAffordabilityUsesTheRoundedPrice) {
    struct Case {
        float authored;
        float rounded;
    };
    // A half goes to the even neighbour, so 1250.5 goes down while 1251.5 goes up, and -2.5
    // becomes -2. Ordinary rounding away from zero would fail four of these cases.
    for (const Case c : {Case{1250.5f, 1250}, Case{1251.5f, 1252}, Case{2.5f, 2}, Case{3.5f, 4},
                         Case{-2.5f, -2}, Case{7.4f, 7}, Case{7.6f, 8}}) {
        record->formationCost = {c.authored, 0, 0};
        const auto style = rig.Controller(record);
        EXPECT_FLOAT_EQ(style->FormationCost(0), c.rounded) << c.authored;
    }
    record->formationCost = {1250.5f, 0, 0};
    const auto style = rig.Controller(record);
    // The authored price is 1250.5, but the rounded 1250 is what has to be paid, so exactly 1250
    // money is enough.
    rig.wallet->money = 1250;
    EXPECT_TRUE(style->CanPayFormation(0));
    rig.wallet->money = 1249;
    EXPECT_FALSE(style->CanPayFormation(0));
}

TEST_F(StyleControllerTest, RequisitesAreReadByPositionInTheListOfNonEmptyConditions) {
    record->unlockingConditions = {"STAT_A", "", "STAT_C"};
    // Values are paired with names before the empty name is dropped. STAT_C moves from index 2 to
    // position 1 but keeps its 5; with the 0 of index 1 it would count as met straight away.
    record->unlockingConditionsValues = {1, 0, 5};
    const auto style = rig.Controller(record);
    ASSERT_EQ(style->LevelRequisites().size(), 2u);
    EXPECT_EQ(style->LevelRequisites()[0].requisiteName, "STAT_A");
    EXPECT_EQ(style->LevelRequisites()[1].requisiteName, "STAT_C");

    EXPECT_FALSE(style->AreRequisitesMet(0));
    EXPECT_FALSE(style->AreRequisitesMet(1));  // position 1 is STAT_C
    EXPECT_TRUE(style->AreRequisitesMet(2));   // no position 2
    rig.statistics->SetInt("STAT_A", 1);
    rig.statistics->SetInt("STAT_C", 5);
    EXPECT_TRUE(style->AreRequisitesMet(0));
    EXPECT_TRUE(style->AreRequisitesMet(1));

    style->Dispose();
    EXPECT_TRUE(style->LevelRequisites().empty());
}

TEST_F(StyleControllerTest, UnlockingNeedsTheReputationThresholdAndTheStatistic) {
    record->unlockingConditions = {"CLIENTS", "", ""};
    record->unlockingConditionsValues = {3, 0, 0};
    const auto style = rig.Controller(record);
    // Level 0 asks for no reputation, so only the CLIENTS statistic holds it back.
    rig.wallet->reputation = 0;
    EXPECT_FALSE(style->CanLevelBeUnlocked(0));
    rig.statistics->SetInt("CLIENTS", 3);
    EXPECT_TRUE(style->CanLevelBeUnlocked(0));
    EXPECT_FALSE(style->CanLevelBeUnlocked(1));  // needs 10 reputation
    rig.wallet->reputation = 10;
    // The requisite list has one entry, so level 1 has no statistic to meet and reaching exactly
    // 10 reputation unlocks it.
    EXPECT_TRUE(style->CanLevelBeUnlocked(1));
    EXPECT_EQ(rig.wallet->reputation, 10) << "reputation is a threshold, never spent";
}

TEST_F(StyleControllerTest, ShortGameDataArraysGiveZeroWithALogLine) {
    record->moneyBonus = {};
    record->neededReputation = {0};
    record->formationCost = {};
    record->unlockingConditions = {"", "STAT_B"};
    record->unlockingConditionsValues = {};
    platform::LogCapture log;
    const auto style = rig.Controller(record);
    // Two calls take the style from -1 to level 1, where the missing bonus counts as 0 and money
    // stays at its base of 40.
    style->LevelUp();
    style->LevelUp();
    EXPECT_FLOAT_EQ(style->Model()->GetTotalMoney(), 40);
    EXPECT_FLOAT_EQ(style->GetMoneyBonus(1), 0);
    EXPECT_EQ(style->UnlockReputationPoints(2), 0);
    EXPECT_FLOAT_EQ(style->FormationCost(1), 0);
    // STAT_B stays listed although the array of values is empty.
    ASSERT_EQ(style->LevelRequisites().size(), 1u);
    EXPECT_GE(log.Count(platform::LogType::Warning), 5);
}

TEST_F(StyleControllerTest, SaveAndLoadKeepTheLevelAndLowerOneAboveTheMaximum) {
    record->type = "Beard";
    const auto style = rig.Controller(record);
    style->LevelUp();
    const StyleSaveModel saved = style->Save();
    EXPECT_EQ(saved.level, 0);
    EXPECT_EQ(saved.type, static_cast<int>(eStyleType::Beard));

    // The save model holds level and then type. Level 9 is lowered to 2, the last level of this
    // record.
    style->Load({9, 1});
    EXPECT_EQ(style->Level(), 2);
    // Loading replaces the current level even when the saved one is lower.
    style->Load({1, 1});
    EXPECT_EQ(style->Level(), 1);
}

}  // namespace
}  // namespace styletest
