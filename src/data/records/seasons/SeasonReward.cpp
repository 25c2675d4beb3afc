/*
 * Answers for a season reward straight from its bound definition. Single values are read directly,
 * while list entries go through ItemOr with a fallback. The same fallback is given when there is
 * no definition, so callers see no difference between that and an index outside the list.
 */
#include "data/records/seasons/SeasonReward.h"

#include <utility>

#include "data/records/ListReads.h"

namespace data::records::seasons {

void SeasonReward::AssociateWith(std::shared_ptr<SeasonRewardStaticModel> templateModel) {
    template_ = std::move(templateModel);
}

std::string SeasonReward::Id() const { return template_ ? template_->id.value_or("") : std::string(); }
void SeasonReward::SetId(std::string id) {
    if (template_) template_->id = std::move(id);
}

int SeasonReward::Percentage() const { return template_ ? template_->percent : 0; }
int SeasonReward::Position() const { return template_ ? template_->position : 0; }
int SeasonReward::MinElo() const { return template_ ? template_->min_elo : 0; }
int SeasonReward::MaxElo() const { return template_ ? template_->max_elo : 0; }
std::optional<std::string> SeasonReward::Rank() const { return template_ ? template_->rank : std::nullopt; }

std::string SeasonReward::GetResourceName(int index) const {
    // With two resources, index 5 gives "none", just as a missing definition does.
    return template_ ? ItemOr(template_->resources, index, std::string("none")) : "none";
}
int SeasonReward::GetResourceAmount(int index) const {
    // Looked up apart from the name, so with three resources and two amounts the last resource is
    // named but has amount 0.
    return template_ ? ItemOr(template_->amounts, index, 0) : 0;
}
std::string SeasonReward::GetItemName(int index) const {
    // Falls back to empty text and not to "none", so a test for a missing item differs from one
    // for a missing resource.
    return template_ ? ItemOr(template_->items, index, std::string()) : std::string();
}
int SeasonReward::GetItemAmount(int index) const {
    return template_ ? ItemOr(template_->item_amounts, index, 0) : 0;
}
std::optional<std::string> SeasonReward::GachaId() const {
    return template_ ? template_->gacha : std::nullopt;
}

}  // namespace data::records::seasons
