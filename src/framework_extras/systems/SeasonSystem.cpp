/*
 * Turns a season's period kind into a start and an end in Unix seconds and derives the time
 * answers from those two numbers and Now. The methods that take an id look the season up through
 * FindSeason on each call, and the bounds are worked out afresh as well, so there is no cached
 * state to invalidate. SelectReward is the separate half: it matches a player's ranking rows
 * against the season's rewards through PassesRule.
 */
#include "framework_extras/systems/SeasonSystem.h"

#include <utility>

#include "data/records/seasons/Season.h"
#include "data/server/ServerTimeController.h"
#include "platform/di/DiContainer.h"

namespace framework_extras::systems {
namespace {

using data::records::seasons::ESeasonPeriod;
using data::records::seasons::ISeason;
using data::records::seasons::Season;

// 64-bit so that products such as back * kSecondsPerDay are computed in 64 bits before they are
// added to a timestamp.
constexpr std::int64_t kSecondsPerDay = 24 * 3600;

// The season's rewards in the order they were added; a season of another kind offers none.
std::vector<SeasonSystem::Reward> RewardsOf(const ISeason& season) {
    std::vector<SeasonSystem::Reward> rewards;
    // The pointer form of dynamic_cast yields null for another kind of season instead of throwing,
    // which leaves the list empty.
    if (const auto* concrete = dynamic_cast<const Season*>(&season)) {
        for (const auto& reward : *concrete) rewards.push_back(reward);
    }
    return rewards;
}

// Whether one row index of the ranking passes the reward's rule; false for a reward with no rule.
bool PassesRule(const data::records::seasons::ISeasonReward& reward, int index, int rowCount, int score) {
    // The first kind of rule that is set decides alone: a score range hides a position, and a
    // position hides a percentage. The range is half open, so 1000 to 1500 accepts 1000 and 1499
    // but not 1500, and adjoining ranges don't overlap.
    if (reward.MinElo() > 0 || reward.MaxElo() > 0)
        return reward.MinElo() <= score && score < reward.MaxElo();
    // The index counts from zero, so a position of 3 accepts indexes 0, 1 and 2.
    if (reward.Position() > 0) return index < reward.Position();
    if (reward.Percentage() > 0) {
        // A one-row ranking has no share (0 / 0): it matches no percentage.
        if (rowCount <= 1) return false;
        // The first row is 0 percent and the last is 100. With 5 rows and a percentage of 25,
        // index 1 gives 25 and passes, while index 2 gives 50 and fails. Without the casts,
        // integer division would give 0 for every row but the last.
        const float share = static_cast<float>(index) / static_cast<float>(rowCount - 1) * 100.0f;
        return share <= static_cast<float>(reward.Percentage());
    }
    return false;
}

}  // namespace

SeasonSystem::SeasonSystem(std::shared_ptr<Seasons> seasonsWarehouse,
                           std::shared_ptr<ranking::IRankingController> rankingController,
                           std::shared_ptr<const data::server::ServerTimeController> serverTimeController,
                           std::shared_ptr<const platform::IDeviceClock> deviceClock)
    : seasonsWarehouse_(std::move(seasonsWarehouse)),
      rankingController_(std::move(rankingController)),
      serverTimeController_(std::move(serverTimeController)),
      deviceClock_(std::move(deviceClock)) {}

void SeasonSystem::Inject(platform::DiContainer& container) {
    seasonsWarehouse_ = container.Resolve<Seasons>();
    rankingController_ = container.Resolve<ranking::IRankingController>();
    serverTimeController_ = container.Resolve<data::server::ServerTimeController>();
    deviceClock_ = container.Resolve<platform::IDeviceClock>();
}

std::shared_ptr<ISeason> SeasonSystem::FindSeason(const std::string& id) const {
    return seasonsWarehouse_ ? seasonsWarehouse_->Find(id) : nullptr;
}

std::int64_t SeasonSystem::Now() const {
    return serverTimeController_ ? serverTimeController_->GetServerTimestamp() : 0;
}

SeasonSystem::Bounds SeasonSystem::CurrentPeriod(const ISeason& season) const {
    const platform::DateTime today =
        (deviceClock_ ? deviceClock_->UtcNow() : platform::DateTime::UnixEpoch()).Date();
    const std::int64_t midnight = today.ToUnixSeconds();
    switch (season.Period()) {
        case ESeasonPeriod::WEEKLY: {
            // Days are counted from Sunday as 0. Wednesday (3) goes back 2 days; Sunday gives -1,
            // which becomes 6, so it closes the week begun the Monday before rather than opening
            // the next one.
            int back = today.DayOfWeek() - 1;
            if (back < 0) back += 7;
            const std::int64_t monday = midnight - back * kSecondsPerDay;
            return {monday, monday + 7 * kSecondsPerDay};
        }
        case ESeasonPeriod::MONTHLY: {
            const platform::DateTime first(today.Year(), today.Month(), 1);
            // The start of the month's last day, not the end of the month.
            const std::int64_t lastDay =
                first.ToUnixSeconds() +
                (platform::DateTime::DaysInMonth(today.Year(), today.Month()) - 1) * kSecondsPerDay;
            // For April this gives midnight of the 1st and midnight of the 30th, a span of 29
            // days.
            return {first.ToUnixSeconds(), lastDay};
        }
        // A period value with no case of its own is treated as daily.
        case ESeasonPeriod::DAILY:
        default:
            return {midnight, midnight + kSecondsPerDay};
    }
}

std::int64_t SeasonSystem::Start(const ISeason& season, bool includePreSeason) const {
    const std::int64_t periodStart = CurrentPeriod(season).periodStart;
    // The pre-season is cut from the front of the period, not added before it. A daily season with
    // 3600 seconds of pre-season starts at 00:00 when it is included and at 01:00 when it is not.
    return includePreSeason ? periodStart : periodStart + season.PreSeasonDuration();
}

bool SeasonSystem::HasFinished(const ISeason& season) const {
    // The end second itself already counts as finished.
    return Now() >= CurrentPeriod(season).periodEnd;
}

std::shared_ptr<ISeason> SeasonSystem::GetFirstNotFinishedSeason() const {
    if (!seasonsWarehouse_) return nullptr;
    // First means first in the warehouse's own walking order; start times are not compared.
    for (const auto& season : *seasonsWarehouse_) {
        if (season && !HasFinished(*season)) return season;
    }
    return nullptr;
}

bool SeasonSystem::HasFinished(const std::string& seasonId) const {
    const auto season = FindSeason(seasonId);
    return season && HasFinished(*season);
}

int SeasonSystem::CalculateDuration(const std::string& seasonId, bool includePreSeason) const {
    const auto season = FindSeason(seasonId);
    if (!season) return 0;
    return static_cast<int>(CurrentPeriod(*season).periodEnd - Start(*season, includePreSeason));
}

int SeasonSystem::CalculatePreSeasonDuration(const std::string& seasonId) const {
    // The period end cancels out and the pre-season length remains: 86400 - 82800 = 3600 for a
    // daily season with one hour of pre-season.
    return CalculateDuration(seasonId, true) - CalculateDuration(seasonId, false);
}

int SeasonSystem::CalculateSecondsElapsed(const std::string& seasonId, bool includePreSeason) const {
    const auto season = FindSeason(seasonId);
    if (!season) return 0;
    // Negative while the chosen start is still ahead; HasStarted depends on that sign.
    return static_cast<int>(Now() - Start(*season, includePreSeason));
}

int SeasonSystem::CalculateSecondsRemaining(const std::string& seasonId) const {
    // The start cancels out, leaving the period end minus now. At 00:30 in a daily season with a
    // 3600-second pre-season, the duration is 82800 and elapsed is -1800, so 84600 seconds remain.
    return CalculateDuration(seasonId, false) - CalculateSecondsElapsed(seasonId, false);
}

int SeasonSystem::CalculatePreSeasonSecondsRemaining(const std::string& seasonId) const {
    const int preSeason = CalculatePreSeasonDuration(seasonId);
    const int elapsed = CalculateSecondsElapsed(seasonId, true);
    return preSeason < elapsed ? 0 : preSeason - elapsed;
}

bool SeasonSystem::HasStarted(const std::string& seasonId) const {
    // The lookup is needed because an unknown id gives 0 seconds elapsed, which would otherwise
    // pass as started.
    return FindSeason(seasonId) && CalculateSecondsElapsed(seasonId, false) >= 0;
}

bool SeasonSystem::IsPreSeason(const std::string& seasonId) const {
    return FindSeason(seasonId) &&
           CalculateSecondsElapsed(seasonId, true) < CalculatePreSeasonDuration(seasonId);
}

SeasonSystem::Reward SeasonSystem::SelectReward(const std::string& userId, const std::string& rankingId,
                                                const std::string& seasonId) const {
    const auto season = FindSeason(seasonId);
    if (!season || !rankingController_) return nullptr;
    const auto ranking = rankingController_->GetRanking(rankingId);
    if (!ranking) return nullptr;
    const int rowCount = ranking->GetRankingCount();
    // Rewards form the outer loop, so their order in the season decides. A player in the top row
    // who meets both a position of 1 and a position of 10 gets whichever was added first, so
    // narrower rules belong ahead of wider ones.
    for (const auto& reward : RewardsOf(*season)) {
        if (!reward) continue;
        for (int i = 0; i < rowCount; ++i) {
            const auto& row = ranking->GetRankingItem(i);
            // The scan goes on past a row of the player's that fails, so a player listed more than
            // once can still pass on a later row.
            if (row.id_user == userId && PassesRule(*reward, i, rowCount, row.ranking_score)) return reward;
        }
    }
    return nullptr;
}

}  // namespace framework_extras::systems
