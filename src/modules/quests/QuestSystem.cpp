/*
 * Forwards saves, refreshes and group lookups to the current operator, which Initialize and
 * Dispose swap. Inject must run before Initialize.
 */
#include "modules/quests/QuestSystem.h"

#include "modules/quests/QuestOperator.h"
#include "platform/di/DiContainer.h"

namespace modules::quests {

void QuestSystem::Inject(platform::DiContainer& container) { container_ = container.handle(); }

void QuestSystem::Initialize(const std::optional<std::vector<std::string>>& questGroups) {
    auto live = std::make_shared<QuestOperator>();
    // The operator is made outside the container, so its services are filled in here; without them
    // it would start with no groups.
    if (const auto container = container_.Get()) container->Inject(live);
    currentOperator_ = live;
    currentOperator_->Initialize(questGroups);
}

// Drops the live operator; a group that a caller still holds lives on.
void QuestSystem::Dispose() { currentOperator_ = std::make_shared<QuestOperatorNull>(); }

void QuestSystem::Save() {
    if (currentOperator_) currentOperator_->Save();
}

void QuestSystem::RefreshAllGroups() {
    if (currentOperator_) currentOperator_->RefreshAllGroups();
}

void QuestSystem::RefreshById(const std::string& groupName) {
    if (currentOperator_) currentOperator_->RefreshById(groupName);
}

std::shared_ptr<QuestGroupController> QuestSystem::GetQuestGroup(const std::string& questGroupId) const {
    return currentOperator_ ? currentOperator_->GetQuestGroup(questGroupId) : nullptr;
}

}  // namespace modules::quests
