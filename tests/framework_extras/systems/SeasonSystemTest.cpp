/*
 * Checks how SeasonSystem derives a season's period from the clocks and how it picks a player's
 * reward from a ranking. The fixture owns a settable clock, a server time controller, a season
 * registry and a ranking controller, and builds the system over them. Tests register seasons, move
 * both clocks with SetNow and compare the answers with fixed UTC instants. For rewards they also
 * place the player "me" in a ranking, whose row order stands for the rank.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/gamedata/DataWarehouse.h"
#include "data/records/seasons/Season.h"
#include "data/records/seasons/SeasonReward.h"
#include "data/server/ServerTimeController.h"
#include "framework_extras/ranking/RankingController.h"
#include "framework_extras/systems/SeasonSystem.h"

namespace framework_extras::systems {
namespace {

using data::records::seasons::Season;
using data::records::seasons::SeasonReward;
using data::records::seasons::SeasonRewardStaticModel;
using data::records::seasons::SeasonStaticModel;
using platform::DateTime;

class SeasonsWarehouse : public data::gamedata::DataWarehouse<data::records::seasons::ISeason> {
  public:
    SeasonsWarehouse() = default;
};

// A device clock that moves only when a test assigns `now`. The local offset is zero, so the local
// date and the UTC date are the same and the day boundaries fall at UTC midnight.
class Clock : public platform::IDeviceClock {
  public:
    DateTime UtcNow() const override { return now; }
    platform::TimeSpan LocalUtcOffset() const override { return {}; }
    DateTime now = DateTime(2024, 5, 15);
};

// Expected instants are built from calendar dates, independently of the period arithmetic being
// tested.
std::int64_t At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second).ToUnixSeconds();
}

class SeasonSystemTest : public ::testing::Test {
  protected:
    // The member initialisers have already run here, so the clock exists and the server time can
    // start from the same instant.
    SeasonSystemTest() { serverTime->SetServerReferenceTime(static_cast<int>(clock->now.ToUnixSeconds())); }

    // Device and server clocks agreeing on this instant.
    void SetNow(DateTime now) {
        // Both must move together: the system is given the device clock and the server time, and
        // the expected values assume that they agree. The cast to int holds for the dates used
        // here, whose Unix seconds fit into 32 bits.
        clock->now = now;
        serverTime->SetServerReferenceTime(static_cast<int>(now.ToUnixSeconds()));
    }

    // `period` is stored in the definition's `start` field, which holds a word such as "DAILY" and
    // not a date. `preSeason` is in seconds. The season is returned so that rewards can still be
    // added after it is registered.
    std::shared_ptr<Season> AddSeason(const std::string& id, const std::string& period, int preSeason = 0,
                                      std::vector<std::string> rankings = {"main"}) {
        auto definition = std::make_shared<SeasonStaticModel>();
        definition->id = id;
        definition->start = period;
        definition->pre_season_duration = preSeason;
        definition->ranking_names = std::move(rankings);
        auto season = std::make_shared<Season>();
        season->AssociateWith(definition);
        seasons->Register(id, season);
        return season;
    }

    // The numbers decide which rule the reward follows. A non-zero min_elo makes it an ELO rule
    // even if a position is set too; with both ELO values at 0 the position or the percent counts;
    // with all four at 0 there is no rule and the reward is skipped.
    static std::shared_ptr<SeasonReward> Reward(int minElo, int maxElo, int position, int percent) {
        auto definition = std::make_shared<SeasonRewardStaticModel>();
        definition->min_elo = minElo;
        definition->max_elo = maxElo;
        definition->position = position;
        definition->percent = percent;
        auto reward = std::make_shared<SeasonReward>();
        reward->AssociateWith(definition);
        return reward;
    }

    // A ranking of `rows` players "p0".."pN", the player "me" at `index` with `score`.
    void SetRanking(const std::string& id, int rows, int index, int score) {
        // Rows are appended in rank order and not sorted by score, so `index` alone sets the
        // player's place. An index of -1 matches no row and leaves "me" out of the ranking.
        auto ranking = std::make_shared<ranking::RankingModel>();
        for (int i = 0; i < rows; ++i) {
            ranking::RankingItemModel row;
            row.id_user = i == index ? "me" : "p" + std::to_string(i);
            row.ranking_score = i == index ? score : 0;
            ranking->ranking.push_back(row);
        }
        // Hands over one ranking at a time. Rankings set earlier under other ids stay, which the
        // last test needs when it sets "a" and later "b".
        rankings->set_rankings({{id, ranking}});
    }

    std::shared_ptr<Clock> clock = std::make_shared<Clock>();
    // The time source is fixed at 0, so server time does not drift between SetNow and a check.
    std::shared_ptr<data::server::ServerTimeController> serverTime =
        std::make_shared<data::server::ServerTimeController>(nullptr, clock, [] { return 0.0f; });
    std::shared_ptr<SeasonsWarehouse> seasons = std::make_shared<SeasonsWarehouse>();
    std::shared_ptr<ranking::TemplateRankingController> rankings =
        std::make_shared<ranking::TemplateRankingController>(nullptr, nullptr, nullptr, [] { return 0.0f; });
    // Built from the members above it, so it must remain declared after them.
    SeasonSystem system{seasons, rankings, serverTime, clock};
};

// In the first row 13 hours have passed of a day of 86400 seconds, which leaves 39600. A week runs
// from Monday, so Sunday the 19th still belongs to the 13th. A month ends when its last day
// begins: on 31 December at 01:00 the remaining time is -3600 and the season is finished.
TEST_F(SeasonSystemTest, PeriodsRunFromTheDeviceDateAndEndAsTheirPeriodDoes) {
    struct Row {
        const char* period;
        DateTime now;
        std::int64_t start;
        std::int64_t end;
    };
    const std::vector<Row> rows = {
        {"DAILY", DateTime(2024, 5, 15, 13), At(2024, 5, 15), At(2024, 5, 16)},
        {"WEEKLY", DateTime(2024, 5, 19, 10), At(2024, 5, 13), At(2024, 5, 20)},  // a Sunday
        {"WEEKLY", DateTime(2024, 5, 13), At(2024, 5, 13), At(2024, 5, 20)},      // Monday midnight
        {"MONTHLY", DateTime(2024, 2, 10), At(2024, 2, 1), At(2024, 2, 29)},      // the last day's start
        {"MONTHLY", DateTime(2023, 12, 31, 1), At(2023, 12, 1), At(2023, 12, 31)},
        {"nonsense", DateTime(2024, 5, 15, 13), At(2024, 5, 15), At(2024, 5, 16)},  // read as daily
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.period) + " " + std::to_string(row.now.ToUnixSeconds()));
        // Each row registers its season under the same id "s", so the previous one has to go
        // first.
        seasons->Clear();
        AddSeason("s", row.period);
        SetNow(row.now);
        const std::int64_t now = row.now.ToUnixSeconds();
        // Subtracting the elapsed seconds from the present gives back the start, which can be
        // compared with a calendar date.
        EXPECT_EQ(now - system.CalculateSecondsElapsed("s", true), row.start);
        EXPECT_EQ(system.CalculateDuration("s", true), row.end - row.start);
        EXPECT_EQ(system.CalculateSecondsRemaining("s"), row.end - now);
        EXPECT_EQ(system.HasFinished("s"), now >= row.end);
    }
}

TEST_F(SeasonSystemTest, AMonthlySeasonIsFinishedThroughoutTheMonthsLastDay) {
    AddSeason("daily", "DAILY");
    AddSeason("monthly", "MONTHLY");
    // One second before the last day of April begins, so the monthly season is still running.
    SetNow(DateTime(2024, 4, 29, 23, 59, 59));
    EXPECT_FALSE(system.HasFinished("monthly"));
    EXPECT_EQ(system.GetFirstNotFinishedSeason(), seasons->Find(std::string("daily")));
    // The two ends of the last day: 0 seconds remain at its first instant and -86399 at its last,
    // hence the check for less than 1.
    for (const DateTime now : {DateTime(2024, 4, 30), DateTime(2024, 4, 30, 23, 59, 59)}) {
        SetNow(now);
        EXPECT_TRUE(system.HasFinished("monthly"));
        EXPECT_FALSE(system.HasFinished("daily"));
        EXPECT_LT(system.CalculateSecondsRemaining("monthly"), 1);
    }
    // The clock still stands on 30 April, so the finished monthly season is the only one left and
    // there is nothing to return.
    seasons->Unregister("daily");
    EXPECT_EQ(system.GetFirstNotFinishedSeason(), nullptr);
}

TEST_F(SeasonSystemTest, ThePreSeasonEndsAtExactlyItsLength) {
    AddSeason("s", "DAILY", 3600);
    struct Row {
        int sinceMidnight;
        bool preSeason;
        bool started;
        int preSeasonLeft;
    };
    // The pre-season covers the seconds 0 to 3599. At 3600 it is over and the season has started
    // in the same instant, so the two answers are never both true. Later the remaining time stays
    // at 0 and does not go negative.
    for (const Row& row : {Row{0, true, false, 3600}, Row{3599, true, false, 1}, Row{3600, false, true, 0},
                           Row{7200, false, true, 0}}) {
        SetNow(DateTime(2024, 5, 15).AddSeconds(row.sinceMidnight));
        EXPECT_EQ(system.IsPreSeason("s"), row.preSeason) << row.sinceMidnight;
        EXPECT_EQ(system.HasStarted("s"), row.started) << row.sinceMidnight;
        EXPECT_EQ(system.CalculatePreSeasonSecondsRemaining("s"), row.preSeasonLeft) << row.sinceMidnight;
    }
    EXPECT_EQ(system.CalculatePreSeasonDuration("s"), 3600);
    // Passing false leaves the pre-season out: 86400 - 3600 = 82800 seconds.
    EXPECT_EQ(system.CalculateDuration("s", false), 24 * 3600 - 3600);
    // An unknown season answers nothing.
    EXPECT_FALSE(system.HasStarted("other"));
    EXPECT_FALSE(system.IsPreSeason("other"));
    EXPECT_EQ(system.CalculateDuration("other", true), 0);
}

TEST_F(SeasonSystemTest, TheFirstRewardWhoseRuleThePlayersRowPassesIsChosen) {
    struct Row {
        const char* name;
        std::vector<std::shared_ptr<SeasonReward>> rewards;
        int rows;
        int index;
        int score;
        int chosen;  // index into rewards, -1 for none
    };
    // Position 3 admits the indexes 0 to 2. ELO bands exclude their upper bound, so 2000 fails in
    // 1000 to 2000. The percent rows fit a share of index over rows less one: of 11 rows, index 1
    // is 10 % and passes, index 2 is 20 % and fails, and a single row leaves nothing to divide by.
    const std::vector<Row> table = {
        {"ELO band", {Reward(1000, 2000, 0, 0)}, 5, 4, 1500, 0},
        {"ELO at the upper bound", {Reward(1000, 2000, 0, 0)}, 5, 4, 2000, -1},
        {"ELO without an upper bound never matches", {Reward(1000, 0, 1, 0)}, 5, 0, 1500, -1},
        {"no ELO falls through to position", {Reward(0, 0, 3, 0)}, 5, 2, 0, 0},
        {"outside the positions", {Reward(0, 0, 3, 0)}, 5, 3, 0, -1},
        {"10 % of 11 rows: the second row", {Reward(0, 0, 0, 10)}, 11, 1, 0, 0},
        {"10 % of 11 rows: not the third", {Reward(0, 0, 0, 10)}, 11, 2, 0, -1},
        {"a one-row ranking has no share", {Reward(0, 0, 0, 100)}, 1, 0, 0, -1},
        {"a reward without a rule is skipped", {Reward(0, 0, 0, 0), Reward(0, 0, 1, 0)}, 3, 0, 0, 1},
        {"the first passing one", {Reward(0, 0, 5, 0), Reward(0, 0, 1, 0)}, 3, 0, 0, 0},
        {"the player has no row", {Reward(0, 0, 5, 0)}, 3, -1, 0, -1},
    };
    for (const Row& row : table) {
        SCOPED_TRACE(row.name);
        // A fresh season per row, so that rewards from the previous row cannot be chosen.
        seasons->Clear();
        const auto season = AddSeason("s", "WEEKLY");
        // The order of adding is the order of checking, which decides the row where two rewards
        // would both pass.
        for (const auto& reward : row.rewards) season->AddReward(reward);
        SetRanking("main", row.rows, row.index, row.score);
        const auto chosen = system.SelectReward("me", "main", "s");
        // Compares pointers, so it must be the very reward that was added. The sign is tested
        // first because -1 must not be used as an index.
        EXPECT_EQ(chosen, row.chosen < 0 ? nullptr : row.rewards[static_cast<std::size_t>(row.chosen)]);
    }
}

TEST_F(SeasonSystemTest, RewardsNeedTheRankingAndFollowTheNamedRankings) {
    // The empty ranking name is skipped: three names give two results.
    const auto season = AddSeason("s", "WEEKLY", 0, {"a", "", "b"});
    const auto top = Reward(0, 0, 1, 0);
    season->AddReward(top);
    EXPECT_EQ(system.SelectReward("me", "a", "s"), nullptr) << "ranking not arrived";
    SetRanking("a", 2, 0, 0);

    std::vector<std::shared_ptr<data::records::seasons::ISeasonReward>> rewards;
    for (const auto& reward : system.SelectRewards("me", "s")) rewards.push_back(reward);
    // "b" has not arrived yet, so its place holds a null. The results keep the order of the
    // ranking names.
    EXPECT_EQ(rewards, (std::vector<std::shared_ptr<data::records::seasons::ISeasonReward>>{top, nullptr}));

    SetRanking("b", 2, 0, 0);  // each walk recomputes
    rewards.clear();
    for (const auto& reward : system.SelectRewards("me", "s")) rewards.push_back(reward);
    EXPECT_EQ(rewards, (std::vector<std::shared_ptr<data::records::seasons::ISeasonReward>>{top, top}));
    EXPECT_TRUE(std::ranges::empty(system.SelectRewards("me", "unknown")));
}

}  // namespace
}  // namespace framework_extras::systems
