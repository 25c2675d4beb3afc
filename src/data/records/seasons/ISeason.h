/*
 * Gives callers one view of a season: the settings of its definition, two of them as enums instead
 * of text, and a list of rewards that is filled separately. AssociateWith has to come before the
 * settings are read, since they have only defaults to give without a definition.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/records/seasons/ISeasonReward.h"
#include "data/records/seasons/SeasonEnums.h"
#include "data/records/seasons/SeasonStaticModel.h"

namespace data::records::seasons {

// A ranked season with its rewards.
class ISeason {
  public:
    virtual ~ISeason() = default;
    [[nodiscard]] virtual std::shared_ptr<SeasonStaticModel> Template() const = 0;
    virtual void AssociateWith(std::shared_ptr<SeasonStaticModel> templateModel) = 0;
    [[nodiscard]] virtual ESeasonMode Mode() const = 0;
    [[nodiscard]] virtual bool ReduceEloOnRestart() const = 0;
    [[nodiscard]] virtual std::optional<std::string> PrizesPrefix() const = 0;
    // Comes from the definition's start, which holds the name of a period and not a time.
    [[nodiscard]] virtual ESeasonPeriod Period() const = 0;
    [[nodiscard]] virtual std::optional<std::string> MessagesLanguageKey() const = 0;
    [[nodiscard]] virtual bool DeleteRankingOnRestart() const = 0;
    [[nodiscard]] virtual int RestartBaseElo() const = 0;
    [[nodiscard]] virtual float RestartEloFactor() const = 0;
    [[nodiscard]] virtual int RankingsCount() const = 0;
    [[nodiscard]] virtual std::string GetRankingName(int rankingPosition) const = 0;
    // The index is compared as it stands with the numbers in ignore_week_days, so the caller must
    // number the days as the data does.
    [[nodiscard]] virtual bool IsWeekDayIgnored(int dayIndex) const = 0;
    virtual void AddReward(std::shared_ptr<ISeasonReward> reward) = 0;
    [[nodiscard]] virtual bool HasReward(const std::shared_ptr<ISeasonReward>& reward) const = 0;
    // Counts entries, so a reward added twice counts as 2.
    [[nodiscard]] virtual int RewardCount() const = 0;
    [[nodiscard]] virtual int PreSeasonDuration() const = 0;
};

}  // namespace data::records::seasons
