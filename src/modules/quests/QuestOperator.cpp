#include "modules/quests/QuestOperator.h"

#include <algorithm>

#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace modules::quests {

void QuestOperator::Inject(platform::DiContainer& container) {
    persistentService_ = container.TryResolve<Secondary::IQuestPersistentService>();
    dataService_ = container.TryResolve<Secondary::IQuestDataService>();
    container_ = container.handle();
}

void QuestOperator::Initialize(const std::optional<std::vector<std::string>>& questGroups) {
    useQuestGroups_ = questGroups;
    questGroups_.clear();
    if (!dataService_) return;
    const auto container = container_.Get();
    for (const auto& id : dataService_->GetQuestGroupList()) {
        // No list lets every group through, but a list that is present and empty lets none
        // through.
        if (useQuestGroups_ && std::ranges::find(*useQuestGroups_, id) == useQuestGroups_->end()) continue;
        // The map was emptied above, so this is reached only when the service lists an id twice.
        if (const auto found = questGroups_.find(id); found != questGroups_.end()) {
            found->second->SyncWithServer();
            continue;
        }
        auto group = container ? container->TryResolve<QuestGroupController>() : nullptr;
        if (!group) {
            platform::Log::Error("#Quests# No quest group controller is bound; group " + id +
                                 " is left out.");
            continue;
        }
        // The group stays in the map even if its Initialize finds no server record; it then has no
        // quests.
        questGroups_.emplace(id, std::shared_ptr<QuestGroupController>(group));
        group->Initialize(id);
    }
}

void QuestOperator::Save() {
    if (persistentService_) persistentService_->StartSave();
    for (const auto& [id, group] : questGroups_) group->Save();
    if (persistentService_) persistentService_->EndSave();
}

void QuestOperator::RefreshAllGroups() {
    for (const auto& [id, group] : questGroups_) group->Refresh();
}

void QuestOperator::RefreshById(const std::string& groupName) {
    // An unknown name is ignored without a log entry.
    if (const auto group = GetQuestGroup(groupName)) group->Refresh();
}

std::shared_ptr<QuestGroupController> QuestOperator::GetQuestGroup(const std::string& id) const {
    const auto found = questGroups_.find(id);
    return found == questGroups_.end() ? nullptr : found->second;
}

namespace {

void LogDisposed(const std::string& operation) {
    std::string line = QuestOperatorNull::OP_ERROR;
    // OP_ERROR must contain the placeholder: without it find returns npos and replace throws. The
    // 3 is the placeholder's length, so "save" gives "trying to save a disposed QuestSystem".
    line.replace(line.find("{0}"), 3, operation);
    platform::Log::Error(line);
}

}  // namespace

void QuestOperatorNull::Save() { LogDisposed("save"); }
void QuestOperatorNull::RefreshAllGroups() { LogDisposed("refresh all groups on"); }
void QuestOperatorNull::RefreshById(const std::string&) { LogDisposed("refresh one group on"); }

}  // namespace modules::quests
