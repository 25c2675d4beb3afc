/*
 * Checks the season and season reward objects that wrap static records. Each is created empty,
 * receives its record through AssociateWith, and then parses or indexes the record's fields on
 * request, with a default for missing, unknown or out-of-range data. Rewards are held by the
 * season itself, apart from its record.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/seasons/Season.h"
#include "data/records/seasons/SeasonReward.h"

namespace data::records::seasons {
namespace {

TEST(Season, ModeAndPeriodParseAsIsUpperOrLowerCaseWithTheirDefaults) {
    struct Case {
        std::optional<std::string> mode, start;
        ESeasonMode expectedMode;
        ESeasonPeriod expectedPeriod;
    };
    // The period names are upper case, so "weekly" matches once converted, and the unknown
    // "yearly" falls back to DAILY. The mixed-case mode name matches just as written; a null mode
    // gives Synchronous.
    const Case cases[] = {
        {"Asynchronous", "weekly", ESeasonMode::Asynchronous, ESeasonPeriod::WEEKLY},
        // Neither the upper- nor the lower-case form is spelled "Asynchronous".
        {"asynchronous", "MONTHLY", ESeasonMode::Synchronous, ESeasonPeriod::MONTHLY},
        {std::nullopt, "yearly", ESeasonMode::Synchronous, ESeasonPeriod::DAILY},
    };
    for (const Case& c : cases) {
        auto definition = std::make_shared<SeasonStaticModel>();
        definition->mode = c.mode;
        definition->start = c.start;
        Season season;
        season.AssociateWith(definition);
        EXPECT_EQ(season.Mode(), c.expectedMode) << c.mode.value_or("null");
        EXPECT_EQ(season.Period(), c.expectedPeriod) << c.start.value_or("null");
    }
}

TEST(Season, RankingNamesAndIgnoredWeekDays) {
    auto definition = std::make_shared<SeasonStaticModel>();
    definition->ranking_names = std::vector<std::string>{"world", "local"};
    definition->ignore_week_days = std::vector<int>{0, 6};
    Season season;
    season.AssociateWith(definition);
    EXPECT_EQ(season.RankingsCount(), 2);
    EXPECT_EQ(season.GetRankingName(1), "local");
    EXPECT_EQ(season.GetRankingName(2), "");
    // A negative index must be rejected as well as one past the end; both give an empty name.
    EXPECT_EQ(season.GetRankingName(-1), "");
    EXPECT_FALSE(season.IsWeekDayIgnored(3));
    EXPECT_TRUE(season.IsWeekDayIgnored(6));
    // The record is changed after it was attached, and the answer for day 3 turns from false to
    // true. The season therefore must not cache the list.
    definition->ignore_week_days = std::vector<int>{3};
    EXPECT_TRUE(season.IsWeekDayIgnored(3));

    season.SetId("s2");  // writes the shared definition
    EXPECT_EQ(definition->id, "s2");
}

TEST(Season, RewardsKeepTheOrderAddedAndIdentityDecidesHasReward) {
    Season season;
    auto first = std::make_shared<SeasonReward>();
    auto second = std::make_shared<SeasonReward>();
    season.AddReward(first);
    // A null is dropped without a trace, while the repeated reward below is kept as a second
    // entry: three stored out of four calls.
    season.AddReward(nullptr);
    season.AddReward(second);
    season.AddReward(first);
    EXPECT_EQ(season.RewardCount(), 3);
    std::vector<std::shared_ptr<ISeasonReward>> walked(season.begin(), season.end());
    EXPECT_EQ(walked, (std::vector<std::shared_ptr<ISeasonReward>>{first, second, first}));
    EXPECT_TRUE(season.HasReward(second));
    // This reward has the same blank content as the stored ones but is another object, so it does
    // not count as held.
    EXPECT_FALSE(season.HasReward(std::make_shared<SeasonReward>()));
    EXPECT_FALSE(season.HasReward(nullptr));
}

TEST(SeasonReward, IndexedReadsGiveTheirDefaultsOutsideTheirLists) {
    auto definition = std::make_shared<SeasonRewardStaticModel>();
    // Two resource names but one amount, so index 1 reads "gems" with an amount of 0. Past the end
    // a resource name is "none", whereas an item name is empty.
    definition->resources = std::vector<std::string>{"money", "gems"};
    definition->amounts = std::vector<int>{100};
    definition->items = std::vector<std::string>{"sword"};
    definition->item_amounts = std::vector<int>{2};
    SeasonReward reward;
    reward.AssociateWith(definition);
    EXPECT_EQ(reward.GetItemAmount(0), 2);
    EXPECT_EQ(reward.GetItemAmount(1), 0);
    EXPECT_EQ(reward.GetResourceName(1), "gems");
    EXPECT_EQ(reward.GetResourceName(2), "none");
    EXPECT_EQ(reward.GetResourceAmount(1), 0);
    EXPECT_EQ(reward.GetItemName(-1), "");
}

}  // namespace
}  // namespace data::records::seasons
