#include "modules/quests/QuestOperator.h"

#include <algorithm>

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace modules::quests {

void QuestOperator::Inject(platform::DiContainer& container) {
    _persistentService = container.TryResolve<Secondary::IQuestPersistentService>();
    _dataService = container.TryResolve<Secondary::IQuestDataService>();
    _container = container.handle();
}

void QuestOperator::Initialize(const std::optional<std::vector<std::string>>& questGroups) {
    _useQuestGroups = questGroups;
    _questGroups.clear();
    if (!_dataService) return;
    const auto container = _container.Get();
    for (const auto& id : _dataService->GetQuestGroupList()) {
        if (_useQuestGroups && std::ranges::find(*_useQuestGroups, id) == _useQuestGroups->end()) continue;
        if (const auto found = _questGroups.find(id); found != _questGroups.end()) {
            found->second->SyncWithServer();
            continue;
        }
        auto group = container ? container->TryResolve<QuestGroupController>() : nullptr;
        if (!group) {
            platform::Log::Error("#Quests# No quest group controller is bound; group " + id +
                                 " is left out.");
            continue;
        }
        _questGroups.emplace(id, std::shared_ptr<QuestGroupController>(group));
        group->Initialize(id);
    }
}

void QuestOperator::Save() {
    if (_persistentService) _persistentService->StartSave();
    for (const auto& [id, group] : _questGroups) group->Save();
    if (_persistentService) _persistentService->EndSave();
}

void QuestOperator::RefreshAllGroups() {
    for (const auto& [id, group] : _questGroups) group->Refresh();
}

void QuestOperator::RefreshById(const std::string& groupName) {
    if (const auto group = GetQuestGroup(groupName)) group->Refresh();
}

std::shared_ptr<QuestGroupController> QuestOperator::GetQuestGroup(const std::string& id) const {
    const auto found = _questGroups.find(id);
    return found == _questGroups.end() ? nullptr : found->second;
}

namespace {

void LogDisposed(const std::string& operation) {
    std::string line = QuestOperatorNull::OP_ERROR;
    line.replace(line.find("{0}"), 3, operation);
    platform::Log::Error(line);
}

}  // namespace

void QuestOperatorNull::Save() { LogDisposed("save"); }
void QuestOperatorNull::RefreshAllGroups() { LogDisposed("refresh all groups on"); }
void QuestOperatorNull::RefreshById(const std::string&) { LogDisposed("refresh one group on"); }

}  // namespace modules::quests
