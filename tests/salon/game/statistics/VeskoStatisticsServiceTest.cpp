/*
 * Writes figures through the service and reads most of them back from the statistics system by
 * literal name, so the stored names themselves are pinned and not just a round trip through the
 * service. The cases cover how ids are put into names, day and client figures that keep their
 * highest value, and story numbers read from the end of an id. The fixture's service and the
 * assertions share one system, which GoogleTest builds anew for each fixture test, so no value
 * carries over. The last test calls static functions and needs no system.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "modules/statistics/StatisticsSystem.h"
#include "platform/log/Log.h"
#include "platform/log/LogCapture.h"
#include "salon/game/statistics/VeskoStatisticsService.h"

namespace {

using salon::game::statistics::VeskoStatisticsService;

class VeskoStatisticsServiceTest : public testing::Test {
  protected:
    // Has to stay above the service: members are initialised in declaration order, and the service
    // is built from this pointer.
    std::shared_ptr<modules::statistics::StatisticsSystem> system =
        std::make_shared<modules::statistics::StatisticsSystem>();
    VeskoStatisticsService service{system};
};

TEST_F(VeskoStatisticsServiceTest, NamesFollowTheirPatternsAndCase) {
    service.SetZoneGotLevel("chair_01", 3);
    // The level is part of the name and the count is the value: level 2 with 5 zones is stored as
    // CUTTINGCHAIR_LVL_2_COUNT = 5.
    service.SetZonesGotLevelCount("cuttingChair", 2, 5);
    service.SetZoneUpgradeGotLevel("chair_01", "mirror", 4);
    service.SetZoneHairUpgradesGotLevel("chair_01", 6);
    service.SetZoneBeardUpgradesGotLevel("chair_01", 7);
    service.SetZoneAllUpgradesGotLevel("chair_01", 13);
    service.SetBonusEarnedDay(2, 9);
    service.SetVeskoStyleChecked("STYLE_HAIR_02", true);
    service.SetStoryCharacterChecked("ELENA", true);
    service.SetTotalClientsAttended(12.5F);

    const struct {
        std::string name;
        int value;
    } ints[] = {
        {"CHAIR_01_LVL", 3},
        {"CUTTINGCHAIR_LVL_2_COUNT", 5},
        {"CHAIR_01_MIRROR_LVL", 4},
        // The three all-upgrades counts keep the id as it comes.
        {"chair_01_ALL_HAIR_UPGRADES_LVL_COUNT", 6},
        {"chair_01_ALL_BEARD_UPGRADES_LVL_COUNT", 7},
        {"chair_01_ALL_UPGRADES_LVL_COUNT", 13},
        {"BONUS_2_DAY_COUNT", 9},
        {"STYLE_CHECKED_STYLE_HAIR_02", 1},
        {"CHARACTER_CHECKED_ELENA", 1},
    };
    for (const auto& row : ints) EXPECT_EQ(system->GetInt(row.name), row.value) << row.name;
    // Written as "cuttingChair" and read as "CUTTINGCHAIR": both spellings must reach the same
    // statistic.
    EXPECT_EQ(service.GetZonesGotLevelCount("CUTTINGCHAIR", 2), 5);
    EXPECT_FLOAT_EQ(system->GetFloat("CLIENTS_ATTENDED_COUNT"), 12.5F);
    EXPECT_TRUE(service.GetVeskoStyleChecked("STYLE_HAIR_02"));
    // BRUNO was never written, so a missing flag reads as false.
    EXPECT_FALSE(service.GetStoryCharacterChecked("BRUNO"));
}

TEST_F(VeskoStatisticsServiceTest, BestOfDayFiguresOnlyRise) {
    using Write = std::function<void(double)>;
    // The figures differ in stored type, so isDouble picks the getter that matches what each
    // setter writes.
    const struct {
        std::string name;
        Write write;
        bool isDouble;
    } rows[] = {
        {"CLIENTS_ATTENDED_DAY_COUNT", [&](double v) { service.SetCLientsAttendedDay(static_cast<int>(v)); },
         false},
        {"MONEY_DAY_COUNT", [&](double v) { service.SetMoneyEarnedDay(v); }, true},
        {"REPUTATION_DAY_COUNT", [&](double v) { service.SetReputationEarnedDay(static_cast<int>(v)); },
         false},
        {"CLIENT_MONEY_PAYMENT_COUNT", [&](double v) { service.SetClientMoneyExpenses(v); }, true},
        {"CLIENT_REPUTATION_PAYMENT_COUNT",
         [&](double v) { service.SetClientReputationExpenses(static_cast<int>(v)); }, false},
    };
    for (const auto& row : rows) {
        // 40 is stored, 25 is lower and leaves it at 40, and 41 then replaces it.
        row.write(40);
        row.write(25);
        const double stored = row.isDouble ? system->GetDouble(row.name) : system->GetInt(row.name);
        EXPECT_EQ(stored, 40) << row.name;
        row.write(41);
        const double raised = row.isDouble ? system->GetDouble(row.name) : system->GetInt(row.name);
        EXPECT_EQ(raised, 41) << row.name;
    }
}

TEST_F(VeskoStatisticsServiceTest, StoriesTakeTheirNumberFromTheLastPart) {
    platform::LogCapture log;
    // Only the part after the last underscore counts: ELENA_STORY_3 gives 3.
    service.SetStoryUnlocked("ELENA", "ELENA_STORY_3");
    EXPECT_EQ(service.GetStoryUnlocked("ELENA"), 3);
    service.SetStoryUnlocked("ELENA", "ELENA_STORY_1");
    EXPECT_EQ(service.GetStoryUnlocked("ELENA"), 1) << "unlocking always sets, even lower";

    service.SetStoryCompleted("main_chapter_1");
    EXPECT_EQ(system->GetInt("MAIN_CHAPTER_COMPLETED"), 1);

    // END is no number, so the call is logged and the 1 stored above stays.
    service.SetStoryCompleted("MAIN_CHAPTER_END");
    EXPECT_TRUE(
        log.Contains("#STATISTICS# Could not parse step from story ID: MAIN_CHAPTER_END, ignoring call."));
    EXPECT_EQ(system->GetInt("MAIN_CHAPTER_COMPLETED"), 1);
}

TEST(VeskoStatisticsServiceNames, StoryCompletedStatisticsAreFoundAnywhereInTheName) {
    EXPECT_TRUE(VeskoStatisticsService::IsStoryCompletedStatistic("MAIN_CHAPTER_COMPLETED"));
    EXPECT_TRUE(VeskoStatisticsService::IsStoryCompletedStatistic("MAIN_CHAPTER_COMPLETED_EXTRA"));
    EXPECT_FALSE(VeskoStatisticsService::IsStoryCompletedStatistic("CHAIR_01_LVL"));
    EXPECT_EQ(VeskoStatisticsService::StoryNumber("A_B_12"), 12);
    // The whole last part must be a number: 12x gives 0, not 12, the same result as for no
    // underscore or an empty last part.
    EXPECT_EQ(VeskoStatisticsService::StoryNumber("A_B_12x"), 0);
    EXPECT_EQ(VeskoStatisticsService::StoryNumber("NOUNDERSCORE"), 0);
    EXPECT_EQ(VeskoStatisticsService::StoryNumber("A_"), 0);
}

}  // namespace
