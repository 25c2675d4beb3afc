/*
 * Swaps in a copy of the server's record on each successful sync and reports completion once.
 */
#include "modules/quests/QuestControllerServer.h"

namespace modules::quests {

// A quest already completed here counts as notified, so later syncs stay silent.
void QuestControllerServer::Init() { hasNotifiedCompleted_ = IsCompleted(); }

void QuestControllerServer::SyncWithServer() {
    auto fresh = dataService_ ? dataService_->GetQuestServerModel(Id()) : nullptr;
    if (!fresh) return;
    model_ = std::make_shared<data::records::quests::QuestDynamicModel>(*fresh);
    if (IsCompleted() && !hasNotifiedCompleted_) {
        hasNotifiedCompleted_ = true;
        ReportComplete();
    }
}

}  // namespace modules::quests
