/*
 * Turns a season definition into answers. The two enum settings are parsed once, when the
 * definition is bound, while the other settings are read from it on each call. Rewards sit in a
 * list of their own, which binding a definition leaves alone.
 */
#include "data/records/seasons/Season.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/text/StringExtensions.h"
#include "data/records/ListReads.h"

namespace data::records::seasons {

namespace {

// Views the text without copying it, so the result is valid only while that string lives
// unchanged. Absent text stays nullopt and is not turned into empty text.
std::optional<std::string_view> ViewOf(const std::optional<std::string>& text) {
    if (!text) return std::nullopt;
    return std::string_view(*text);
}

}  // namespace

void Season::AssociateWith(std::shared_ptr<SeasonStaticModel> templateModel) {
    template_ = std::move(templateModel);
    using core::StringExtensions;
    // Runs even when the new definition is null, so a mode or period from an earlier one does not
    // linger. Both results are cached: a later edit of the definition's mode or start goes unseen
    // until the next AssociateWith.
    mode_ = StringExtensions::ToEnum(template_ ? ViewOf(template_->mode) : std::nullopt,
                                     ESeasonMode::Synchronous);
    period_ =
        StringExtensions::ToEnum(template_ ? ViewOf(template_->start) : std::nullopt, ESeasonPeriod::DAILY);
}

std::string Season::Id() const { return template_ ? template_->id.value_or("") : std::string(); }
void Season::SetId(std::string id) {
    if (template_) template_->id = std::move(id);
}

bool Season::ReduceEloOnRestart() const { return template_ && template_->elo_reduction; }
std::optional<std::string> Season::PrizesPrefix() const {
    return template_ ? template_->prizes_prefix : std::nullopt;
}
std::optional<std::string> Season::MessagesLanguageKey() const {
    return template_ ? template_->language_key : std::nullopt;
}
bool Season::DeleteRankingOnRestart() const { return template_ && template_->delete_ranking; }
int Season::RestartBaseElo() const { return template_ ? template_->elo_base : 0; }
float Season::RestartEloFactor() const { return template_ ? template_->elo_reduce : 0.0f; }
int Season::RankingsCount() const { return template_ ? CountOf(template_->ranking_names) : 0; }
int Season::PreSeasonDuration() const { return template_ ? template_->pre_season_duration : 0; }

std::string Season::GetRankingName(int rankingPosition) const {
    return template_ ? ItemOr(template_->ranking_names, rankingPosition, std::string()) : std::string();
}

bool Season::IsWeekDayIgnored(int dayIndex) const {
    // Without a definition or a list, no day is ignored.
    if (!template_ || !template_->ignore_week_days) return false;
    const auto& days = *template_->ignore_week_days;
    // The list needs no order: with {6, 0}, day 6 gives true and day 3 gives false.
    return std::find(days.begin(), days.end(), dayIndex) != days.end();
}

void Season::AddReward(std::shared_ptr<ISeasonReward> reward) {
    if (reward) rewards_.push_back(std::move(reward));
}

bool Season::HasReward(const std::shared_ptr<ISeasonReward>& reward) const {
    return reward && std::find(rewards_.begin(), rewards_.end(), reward) != rewards_.end();
}

}  // namespace data::records::seasons
