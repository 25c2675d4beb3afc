#include "modules/quests/QuestControllerServer.h"

namespace modules::quests {

void QuestControllerServer::Init() { _hasNotifiedCompleted = IsCompleted(); }

void QuestControllerServer::SyncWithServer() {
    auto fresh = _dataService ? _dataService->GetQuestServerModel(Id()) : nullptr;
    if (!fresh) return;
    _model = std::make_shared<data::records::quests::QuestDynamicModel>(*fresh);
    if (IsCompleted() && !_hasNotifiedCompleted) {
        _hasNotifiedCompleted = true;
        ReportComplete();
    }
}

}  // namespace modules::quests
