#include "modules/quests/QuestSystem.h"

#include "modules/quests/QuestOperator.h"
#include "platform/di/DiContainer.h"

namespace modules::quests {

void QuestSystem::Inject(platform::DiContainer& container) { _container = container.handle(); }

void QuestSystem::Initialize(const std::optional<std::vector<std::string>>& questGroups) {
    auto live = std::make_shared<QuestOperator>();
    if (const auto container = _container.Get()) container->Inject(live);
    _currentOperator = live;
    _currentOperator->Initialize(questGroups);
}

void QuestSystem::Dispose() { _currentOperator = std::make_shared<QuestOperatorNull>(); }

void QuestSystem::Save() {
    if (_currentOperator) _currentOperator->Save();
}

void QuestSystem::RefreshAllGroups() {
    if (_currentOperator) _currentOperator->RefreshAllGroups();
}

void QuestSystem::RefreshById(const std::string& groupName) {
    if (_currentOperator) _currentOperator->RefreshById(groupName);
}

std::shared_ptr<QuestGroupController> QuestSystem::GetQuestGroup(const std::string& questGroupId) const {
    return _currentOperator ? _currentOperator->GetQuestGroup(questGroupId) : nullptr;
}

}  // namespace modules::quests
