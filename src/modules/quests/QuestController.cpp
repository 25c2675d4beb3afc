/*
 * Measures a quest's goals and decides when the quest becomes complete. RefreshProgressAll runs
 * RefreshProgress for each goal, which takes the amount from the overridable GetActualAmount,
 * subtracts the goal's start amount and writes fraction and text into the record. The listener
 * hears of a goal or a quest only when it passes from open to done. Inject has to run before
 * Initialize, because Init in a derived class may use the injected services.
 */
#include "modules/quests/QuestController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/di/DiContainer.h"

namespace modules::quests {

namespace {

// A goal number as the quest screen shows it: whole numbers without a fraction part.
std::string GoalNumber(float value) {
    // 3.0 gives "3", while 2.5 falls through to the general format and gives "2.5".
    if (std::nearbyint(value) == value) return std::to_string(static_cast<long long>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

template <class T>
void EnsureSize(std::optional<std::vector<T>>& list, std::size_t size) {
    // The lists in a record are optional and may be shorter than the goal list; added entries
    // start as zero or empty text, and existing ones are kept.
    if (!list) list.emplace();
    if (list->size() < size) list->resize(size);
}

}  // namespace

void QuestController::Inject(platform::DiContainer& container) {
    dataService_ = container.TryResolve<Secondary::IQuestDataService>();
    persistentService_ = container.TryResolve<Secondary::IQuestPersistentService>();
    eventListener_ = container.TryResolve<Secondary::IQuestEventListener>();
    container_ = container.handle();
}

void QuestController::Initialize(std::shared_ptr<data::records::quests::QuestDynamicModel> model,
                                 std::shared_ptr<data::records::quests::QuestStaticModel> definition) {
    model_ = std::move(model);
    definiton_ = std::move(definition);
    Init();
}

int QuestController::GoalCount() const {
    return definiton_ && definiton_->goal_value ? static_cast<int>(definiton_->goal_value->size()) : 0;
}

bool QuestController::RefreshProgress(int goalIndex) {
    if (!model_ || !definiton_) return false;
    // The server's verdict stands for every goal index, and no local progress is written.
    if (definiton_->resolved_at_server) return IsCompleted();
    if (goalIndex < 0 || goalIndex >= GoalCount()) return false;
    const auto index = static_cast<std::size_t>(goalIndex);
    const int target = (*definiton_->goal_value)[index];
    EnsureSize(model_->goal_start_amount, index + 1);
    EnsureSize(model_->progress, index + 1);
    EnsureSize(model_->visual_progress, index + 1);
    // Read before it is overwritten, to tell a goal reached just now from one reached earlier.
    // With target 10 and start 5, an actual amount of 12 gives 0.7 and "7/10"; 20 is capped to 1.0
    // and "10/10".
    const float before = (*model_->progress)[index];

    // Capped above at the target only: a statistic that fell gives a negative amount.
    const float amount =
        std::min(GetActualAmount(goalIndex) - static_cast<float>((*model_->goal_start_amount)[index]),
                 static_cast<float>(target));
    // A goal of 0 is reached from the start; it must not divide by zero.
    const float progress = target == 0 ? 1.0f : amount / static_cast<float>(target);
    (*model_->progress)[index] = progress;
    (*model_->visual_progress)[index] = GoalNumber(amount) + "/" + GoalNumber(static_cast<float>(target));
    const bool done = progress >= 1.0f;
    if (done && before < 1.0f && eventListener_) eventListener_->OnQuestGoalCompleted(*this, goalIndex);
    return done;
}

void QuestController::RefreshProgressAll() {
    if (!model_) return;
    bool allDone = true;
    // RefreshProgress stands on the left so that it runs for each goal; behind allDone it would be
    // skipped once one goal falls short.
    for (int i = 0; i < GoalCount(); ++i) allDone = RefreshProgress(i) && allDone;
    if (!allDone) {
        model_->is_completed.SetValue(false);
        return;
    }
    // The flag is set before the report, so a listener that asks already sees the quest as
    // completed.
    if (!IsCompleted()) {
        model_->is_completed.SetValue(true);
        ReportComplete();
    }
}

void QuestController::ReportComplete() {
    if (eventListener_) eventListener_->OnQuestComplete(*this);
}

}  // namespace modules::quests
