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
    if (std::nearbyint(value) == value) return std::to_string(static_cast<long long>(value));
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

template <class T>
void EnsureSize(std::optional<std::vector<T>>& list, std::size_t size) {
    if (!list) list.emplace();
    if (list->size() < size) list->resize(size);
}

}  // namespace

void QuestController::Inject(platform::DiContainer& container) {
    _dataService = container.TryResolve<Secondary::IQuestDataService>();
    _persistentService = container.TryResolve<Secondary::IQuestPersistentService>();
    _eventListener = container.TryResolve<Secondary::IQuestEventListener>();
    _container = container.handle();
}

void QuestController::Initialize(std::shared_ptr<data::records::quests::QuestDynamicModel> model,
                                 std::shared_ptr<data::records::quests::QuestStaticModel> definition) {
    _model = std::move(model);
    _definiton = std::move(definition);
    Init();
}

int QuestController::GoalCount() const {
    return _definiton && _definiton->goal_value ? static_cast<int>(_definiton->goal_value->size()) : 0;
}

bool QuestController::RefreshProgress(int goalIndex) {
    if (!_model || !_definiton) return false;
    if (_definiton->resolved_at_server) return IsCompleted();
    if (goalIndex < 0 || goalIndex >= GoalCount()) return false;
    const auto index = static_cast<std::size_t>(goalIndex);
    const int target = (*_definiton->goal_value)[index];
    EnsureSize(_model->goal_start_amount, index + 1);
    EnsureSize(_model->progress, index + 1);
    EnsureSize(_model->visual_progress, index + 1);
    const float before = (*_model->progress)[index];

    // Capped above at the target only: a statistic that fell gives a negative amount.
    const float amount =
        std::min(GetActualAmount(goalIndex) - static_cast<float>((*_model->goal_start_amount)[index]),
                 static_cast<float>(target));
    // A goal of 0 is reached from the start; it must not divide by zero.
    const float progress = target == 0 ? 1.0f : amount / static_cast<float>(target);
    (*_model->progress)[index] = progress;
    (*_model->visual_progress)[index] = GoalNumber(amount) + "/" + GoalNumber(static_cast<float>(target));
    const bool done = progress >= 1.0f;
    if (done && before < 1.0f && _eventListener) _eventListener->OnQuestGoalCompleted(*this, goalIndex);
    return done;
}

void QuestController::RefreshProgressAll() {
    if (!_model) return;
    bool allDone = true;
    for (int i = 0; i < GoalCount(); ++i) allDone = RefreshProgress(i) && allDone;
    if (!allDone) {
        _model->is_completed.SetValue(false);
        return;
    }
    if (!IsCompleted()) {
        _model->is_completed.SetValue(true);
        ReportComplete();
    }
}

void QuestController::ReportComplete() {
    if (_eventListener) _eventListener->OnQuestComplete(*this);
}

}  // namespace modules::quests
