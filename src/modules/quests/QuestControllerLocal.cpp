/*
 * Measures quest goals through checkers that the container supplies by id. Init pairs each goal
 * with a checker and settles the record, either the saved one or the given one with its start
 * amounts filled in. From then on the base class's refresh calls GetActualAmount for the current
 * values, and Save writes the record back.
 */
#include "modules/quests/QuestControllerLocal.h"

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace modules::quests {

std::string QuestControllerLocal::GoalText(const std::optional<std::vector<std::string>>& list,
                                           int index) const {
    // A definition without the list, or with fewer entries than goals, reads as empty text.
    return list && index < static_cast<int>(list->size()) ? (*list)[static_cast<std::size_t>(index)]
                                                          : std::string();
}

void QuestControllerLocal::Init() {
    goalsChecker_.clear();
    const auto container = container_.Get();
    for (int i = 0; i < GoalCount(); ++i) {
        const std::string checkId = GoalText(definiton_->goal_check, i);
        auto checker = container ? container->TryResolve<Secondary::IGoalChecker>(checkId) : nullptr;
        if (!checker) {
            platform::Log::Error("QuestController GoalChecker " + checkId +
                                 " can't be initialized (not found?), in quest " + Id() +
                                 " Exception no goal checker is bound under that id");
        }
        // A missing checker is stored as null too, so that positions keep matching goal indexes;
        // GetActualAmount then reads that goal as 0.
        goalsChecker_.push_back(std::move(checker));
    }

    // A saved record already holds its start amounts. Measuring them again would throw away the
    // progress made since the quest began.
    if (auto saved = persistentService_ ? persistentService_->LoadQuest(Id()) : nullptr) {
        model_ = std::move(saved);
        return;
    }
    auto& starts = model_->goal_start_amount;
    if (!starts) starts.emplace();
    if (static_cast<int>(starts->size()) < GoalCount()) starts->resize(static_cast<std::size_t>(GoalCount()));
    // If the counter of a QUEST goal stands at 40 now, a later 46 counts as 6, while under GLOBAL
    // it counts as 46. Other contexts keep the amount in the record. The checkers must be in place
    // by now, since GetActualAmount reads them.
    for (int i = 0; i < GoalCount(); ++i) {
        const std::string context = GoalText(definiton_->goal_context, i);
        auto& start = (*starts)[static_cast<std::size_t>(i)];
        if (context == SCOPE_GLOBAL) {
            start = 0;
        } else if (context == SCOPE_QUEST) {
            // Progress counts from the moment the quest was created.
            start = static_cast<int>(GetActualAmount(i));
        }
    }
}

float QuestControllerLocal::GetActualAmount(int goalIndex) {
    if (goalIndex < 0 || goalIndex >= static_cast<int>(goalsChecker_.size())) return 0.0f;
    const auto& checker = goalsChecker_[static_cast<std::size_t>(goalIndex)];
    return checker
               ? static_cast<float>(checker->GetActualValue(GoalText(definiton_->goal_parameter, goalIndex)))
               : 0.0f;
}

void QuestControllerLocal::Save() {
    if (persistentService_ && model_) persistentService_->SaveQuest(Id(), *model_);
}

}  // namespace modules::quests
