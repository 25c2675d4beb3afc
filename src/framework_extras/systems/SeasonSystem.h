#pragma once

#include <cstdint>
#include <memory>
#include <ranges>
#include <string>

#include "data/gamedata/IWarehouse.h"
#include "data/records/seasons/ISeason.h"
#include "data/records/seasons/ISeasonReward.h"
#include "framework_extras/ranking/IRankingController.h"
#include "platform/device/IDeviceClock.h"

namespace platform {
class DiContainer;
}
namespace data::server {
class ServerTimeController;
}

namespace framework_extras::systems {

// The time questions about a season and the choice of a player's reward per ranking. A season runs for
// the current UTC day, week (Monday to Sunday) or month, taken from the device's date, and may open with
// a pre-season; the elapsed, remaining and finished answers compare those bounds with the server clock.
// All times are whole Unix seconds; an id that names no season gives 0, false or none.
class SeasonSystem {
  public:
    using Seasons = data::gamedata::IWarehouse<data::records::seasons::ISeason>;
    using Reward = std::shared_ptr<data::records::seasons::ISeasonReward>;

    SeasonSystem() = default;
    SeasonSystem(std::shared_ptr<Seasons> seasonsWarehouse,
                 std::shared_ptr<ranking::IRankingController> rankingController,
                 std::shared_ptr<const data::server::ServerTimeController> serverTimeController,
                 std::shared_ptr<const platform::IDeviceClock> deviceClock);

    void Inject(platform::DiContainer& container);
    void Initialize() {}

    [[nodiscard]] std::shared_ptr<data::records::seasons::ISeason> GetFirstNotFinishedSeason() const;
    [[nodiscard]] bool HasFinished(const std::string& seasonId) const;
    [[nodiscard]] int CalculateDuration(const std::string& seasonId, bool includePreSeason) const;
    [[nodiscard]] int CalculatePreSeasonDuration(const std::string& seasonId) const;
    [[nodiscard]] int CalculateSecondsElapsed(const std::string& seasonId, bool includePreSeason) const;
    // Not clamped: negative once the period has ended.
    [[nodiscard]] int CalculateSecondsRemaining(const std::string& seasonId) const;
    [[nodiscard]] int CalculatePreSeasonSecondsRemaining(const std::string& seasonId) const;
    [[nodiscard]] bool HasStarted(const std::string& seasonId) const;
    [[nodiscard]] bool IsPreSeason(const std::string& seasonId) const;

    // The first of the season's rewards whose rule the player's row passes, none when no reward does,
    // the player has no row or the ranking has not arrived.
    [[nodiscard]] Reward SelectReward(const std::string& userId, const std::string& rankingId,
                                      const std::string& seasonId) const;
    // For each named ranking of the season, in order, SelectReward (entries may be none); recomputed on
    // every walk.
    [[nodiscard]] auto SelectRewards(std::string userId, std::string seasonId) const {
        const auto season = FindSeason(seasonId);
        const int count = season ? season->RankingsCount() : 0;
        return std::views::iota(0, count) |
               std::views::filter([season](int i) { return !season->GetRankingName(i).empty(); }) |
               std::views::transform([this, season, userId, seasonId](int i) {
                   return SelectReward(userId, season->GetRankingName(i), seasonId);
               });
    }

  private:
    struct Bounds {
        std::int64_t periodStart = 0;
        std::int64_t periodEnd = 0;
    };

    [[nodiscard]] std::shared_ptr<data::records::seasons::ISeason> FindSeason(const std::string& id) const;
    [[nodiscard]] Bounds CurrentPeriod(const data::records::seasons::ISeason& season) const;
    [[nodiscard]] std::int64_t Start(const data::records::seasons::ISeason& season,
                                     bool includePreSeason) const;
    [[nodiscard]] bool HasFinished(const data::records::seasons::ISeason& season) const;
    [[nodiscard]] std::int64_t Now() const;

    std::shared_ptr<Seasons> seasonsWarehouse_;
    std::shared_ptr<ranking::IRankingController> rankingController_;
    std::shared_ptr<const data::server::ServerTimeController> serverTimeController_;
    std::shared_ptr<const platform::IDeviceClock> deviceClock_;
};

}  // namespace framework_extras::systems
