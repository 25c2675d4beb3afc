#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/mvc/IModel.h"
#include "data/records/seasons/ISeason.h"
#include "platform/di/Factory.h"

namespace data::records::seasons {

// A season at run time, bound to its definition by AssociateWith; iterating it walks its rewards in the
// order they were added.
class Season : public ISeason, public core::mvc::IModel {
  public:
    using Rewards = std::vector<std::shared_ptr<ISeasonReward>>;

    [[nodiscard]] std::shared_ptr<SeasonStaticModel> Template() const override { return template_; }
    // Stores the definition and parses "mode" (default Synchronous) and "start" (default DAILY) by name.
    void AssociateWith(std::shared_ptr<SeasonStaticModel> templateModel) override;

    // The definition's "id"; setting it changes the shared definition.
    [[nodiscard]] std::string Id() const override;
    void SetId(std::string id) override;

    [[nodiscard]] ESeasonMode Mode() const override { return mode_; }
    [[nodiscard]] ESeasonPeriod Period() const override { return period_; }
    [[nodiscard]] bool ReduceEloOnRestart() const override;
    [[nodiscard]] std::optional<std::string> PrizesPrefix() const override;
    [[nodiscard]] std::optional<std::string> MessagesLanguageKey() const override;
    [[nodiscard]] bool DeleteRankingOnRestart() const override;
    [[nodiscard]] int RestartBaseElo() const override;
    [[nodiscard]] float RestartEloFactor() const override;
    [[nodiscard]] int RankingsCount() const override;
    // Empty text for a position outside "ranking_names".
    [[nodiscard]] std::string GetRankingName(int rankingPosition) const override;
    [[nodiscard]] bool IsWeekDayIgnored(int dayIndex) const override;
    // A null reward is ignored; the same reward may be added twice.
    void AddReward(std::shared_ptr<ISeasonReward> reward) override;
    // Whether the list holds that very object; false for null.
    [[nodiscard]] bool HasReward(const std::shared_ptr<ISeasonReward>& reward) const override;
    [[nodiscard]] int RewardCount() const override { return static_cast<int>(rewards_.size()); }
    [[nodiscard]] int PreSeasonDuration() const override;

    [[nodiscard]] Rewards::const_iterator begin() const { return rewards_.begin(); }
    [[nodiscard]] Rewards::const_iterator end() const { return rewards_.end(); }

  private:
    std::shared_ptr<SeasonStaticModel> template_;
    ESeasonMode mode_ = ESeasonMode::Synchronous;
    ESeasonPeriod period_ = ESeasonPeriod::DAILY;
    Rewards rewards_;
};

using SeasonFactory = platform::Factory<Season()>;

}  // namespace data::records::seasons
