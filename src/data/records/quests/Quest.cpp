/*
 * Joins a quest's definition with the player's state and answers questions about both.
 * Constructing a quest copies the checks and parses the contexts; the other reads go to the shared
 * Template or Data on each call. Either pointer may be null: reads then give a default and setters
 * do nothing. The indexed getters rely on ItemOr for their bounds.
 */
#include "data/records/quests/Quest.h"

#include "core/text/StringExtensions.h"
#include "data/records/ListReads.h"

namespace data::records::quests {

Quest::Quest(std::shared_ptr<QuestStaticModel> templateModel, std::shared_ptr<QuestDynamicModel> data)
    : Template(std::move(templateModel)), Data(std::move(data)) {
    // Without a definition, GoalCheck and GoalContext stay empty, so their getters give "none" and
    // NONE.
    if (!Template) return;
    // This is a copy made once: GetCheckType reads it, while ChecksCount reads the Template's own
    // list. Later changes to the Template's list reach only the count.
    if (Template->goal_check) GoalCheck = *Template->goal_check;
    if (Template->goal_context) {
        GoalContext.reserve(Template->goal_context->size());
        for (const std::string& context : *Template->goal_context) {
            // An unknown name still adds an entry, which keeps indexes in step with the
            // definition: "GLOBAL", "other", "LOCAL" become GLOBAL, NONE, LOCAL.
            GoalContext.push_back(core::StringExtensions::ToEnum(std::string_view(context), EContext::NONE));
        }
    }
}

std::string Quest::Id() const { return Data ? Data->id.value_or("") : std::string(); }
void Quest::SetId(std::string id) {
    if (Data) Data->id = std::move(id);
}
int Quest::StartTime() const { return Data ? Data->start_time : 0; }
void Quest::SetStartTime(int startTime) {
    if (Data) Data->start_time = startTime;
}
bool Quest::IsCompleted() const { return Data && Data->is_completed.Value(); }
// This sets an observable, so subscribers such as the publisher made by
// QuestDynamicModel::InitSubscriptions can react to it.
void Quest::SetIsCompleted(bool completed) {
    if (Data) Data->is_completed.SetValue(completed);
}
bool Quest::IsClaimed() const { return Data && Data->is_claimed.Value(); }
void Quest::SetIsClaimed(bool claimed) {
    if (Data) Data->is_claimed.SetValue(claimed);
}

// False without a definition, which makes IsCheckedInClient() true.
bool Quest::IsCheckedInServer() const { return Template && Template->resolved_at_server; }

int Quest::RewardsCount() const { return Template ? CountOf(Template->reward_resource) : 0; }
int Quest::ChecksCount() const { return Template ? CountOf(Template->goal_check) : 0; }
std::optional<std::string> Quest::RewardGachaId() const {
    return Template ? Template->reward_gacha : std::nullopt;
}
std::optional<std::string> Quest::RewardChestId() const {
    return Template ? Template->reward_chest : std::nullopt;
}

bool Quest::HasRewardGacha() const {
    const auto gacha = RewardGachaId();
    // The comparison with "none" is case-sensitive, and the order matters: `gacha` is dereferenced
    // only once it is known to hold a value.
    return gacha && !gacha->empty() && *gacha != "none";
}

std::string Quest::DefinitionKey() const {
    // An id "q1" gives "q1_DEFINITION"; with no definition or no id the result is just
    // "_DEFINITION".
    return (Template ? Template->id.value_or("") : std::string()) + "_DEFINITION";
}

std::string Quest::GetResourceRewardId(int index) const {
    return Template ? ItemOr(Template->reward_resource, index, std::string("none")) : "none";
}
int Quest::GetResourceRewardAmount(int index) const {
    return Template ? ItemOr(Template->reward_amount, index, 0) : 0;
}
std::string Quest::GetCheckType(int index) const { return ItemOr(GoalCheck, index, std::string("none")); }
Quest::EContext Quest::GetContext(int index) const { return ItemOr(GoalContext, index, EContext::NONE); }
std::string Quest::GetParameter(int index) const {
    return Template ? ItemOr(Template->goal_parameter, index, std::string()) : std::string();
}
int Quest::GetTargetValue(int index) const { return Template ? ItemOr(Template->goal_value, index, 0) : 0; }
int Quest::GetInitialValue(int index) const { return Data ? ItemOr(Data->goal_start_amount, index, 0) : 0; }
// ItemOr deduces its type from both the list and the fallback, so 0.0f must be a float; a plain 0
// would not compile.
float Quest::GetProgress(int index) const { return Data ? ItemOr(Data->progress, index, 0.0f) : 0.0f; }
std::string Quest::GetVisualProgress(int index) const {
    return Data ? ItemOr(Data->visual_progress, index, std::string()) : std::string();
}

}  // namespace data::records::quests
