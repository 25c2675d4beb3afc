/*
 * Keeps a controller for each quest that the group's server record lists, and claims quests at the
 * server. Initialize and SyncWithServer both load the record and end in BuildQuests, which syncs
 * known quests and has CreateQuest make the others. A successful claim removes the quest, syncs
 * the group and only then tells the caller. Inject must come first, and the group must be owned by
 * a shared_ptr for a claim's reply to update it.
 */
#include "modules/quests/QuestGroupController.h"

#include <utility>

#include "data/calls/CallQuestsClaim.h"
#include "data/server/CallFactory.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace modules::quests {

using platform::Log;

void QuestGroupController::Inject(platform::DiContainer& container) {
    questDataService_ = container.TryResolve<Secondary::IQuestDataService>();
    callFactory_ = container.TryResolve<data::server::CallFactory>();
    container_ = container.handle();
}

void QuestGroupController::Initialize(const std::string& questGroupId) {
    id_ = questGroupId;
    // Cleared before the lookup, so an unknown group ends up empty instead of keeping the quests
    // of an earlier id.
    quests_.clear();
    model_ = questDataService_ ? questDataService_->GetQuestGroupServerModel(questGroupId) : nullptr;
    if (!model_) {
        Log::Error("Unable to find " + questGroupId + " in server data. Ignoring.");
        return;
    }
    BuildQuests();
}

void QuestGroupController::SyncWithServer() {
    auto fresh = questDataService_ ? questDataService_->GetQuestGroupServerModel(id_) : nullptr;
    // When the group cannot be read, the last known record and its quests stay in use.
    if (!fresh) return;
    model_ = std::move(fresh);
    BuildQuests();
}

void QuestGroupController::Refresh() {
    for (const auto& [id, quest] : quests_) quest->RefreshProgressAll();
}

void QuestGroupController::Save() {
    for (const auto& [id, quest] : quests_) quest->Save();
}

std::vector<std::string> QuestGroupController::QuestsOrder() const {
    return model_ && model_->quests ? *model_->quests : std::vector<std::string>();
}

void QuestGroupController::BuildQuests() {
    for (const auto& questId : QuestsOrder()) {
        // A known quest keeps its controller. An id listed twice also lands here the second time,
        // so it gets only one.
        if (const auto found = quests_.find(questId); found != quests_.end()) {
            found->second->SyncWithServer();
            continue;
        }
        // A quest that could not be created leaves no entry, so the next sync tries it again.
        if (auto quest = CreateQuest(questId)) quests_.emplace(questId, std::move(quest));
    }
}

std::shared_ptr<QuestController> QuestGroupController::CreateQuest(const std::string& questId) {
    const auto record = questDataService_ ? questDataService_->GetQuestServerModel(questId) : nullptr;
    if (!record) {
        Log::Error("Unable to find quest " + questId + " defined in quest group " + id_ + ". Ignoring");
        return nullptr;
    }
    const std::string templateId = record->template_id.value_or("");
    // The service needs no check here: a record was found, so it exists.
    const auto definition = questDataService_->GetQuestDefinition(templateId);
    if (!definition) {
        Log::Error("Unable to create quest " + questId + ". No static model with id " + templateId +
                   " found.");
        return nullptr;
    }
    const auto container = container_.Get();
    // The definition's flag picks the binding by name; RefreshProgress in the controller branches
    // on the same flag.
    auto quest = container ? container->TryResolve<QuestController>(definition->resolved_at_server ? "SERVER"
                                                                                                   : "LOCAL")
                           : nullptr;
    if (!quest) {
        Log::Error("#Quests# No quest controller is bound for quest " + questId);
        return nullptr;
    }
    // The controller works on its own copy; the server's record changes only through replies.
    quest->Initialize(std::make_shared<data::records::quests::QuestDynamicModel>(*record), definition);
    // Brings progress up to date before the quest can be fetched from the group.
    quest->RefreshProgressAll();
    return quest;
}

void QuestGroupController::ClaimWithRewards(const std::string& questId, OnClaimedWithRewards onClaimed) {
    const auto found = quests_.find(questId);
    const auto call = found != quests_.end() && callFactory_
                          ? callFactory_->Create<data::calls::CallQuestsClaim>()
                          : nullptr;
    // An unknown quest and a missing call factory both end here, and the callback runs before this
    // method returns.
    if (!call) {
        if (onClaimed) onClaimed(nullptr, std::nullopt);
        return;
    }
    // This shared_ptr, captured below, keeps the quest alive for the callback after it is erased
    // from the map.
    const auto quest = found->second;
    call->SetQuestGroup(id_);
    call->SetQuestId(quest->Id());
    // The weak pointer keeps a pending call from holding the group alive. If the group is gone
    // when the reply comes, the caller still gets the quest and its reward.
    call->Call(
        [weak = weak_from_this(), questId, quest, onClaimed](data::server::CallBase& base) {
            if (const auto self = weak.lock()) {
                // Must precede the sync: if the id is listed again, BuildQuests then makes a new
                // controller instead of keeping the claimed one.
                self->quests_.erase(questId);
                // The reply has already brought the group's next quests into the server-side state.
                self->SyncWithServer();
            }
            if (onClaimed)
                onClaimed(quest, static_cast<data::calls::CallQuestsClaim&>(base).questGachaReward);
        },
        [onClaimed](data::server::CallBase&) {
            if (onClaimed) onClaimed(nullptr, std::nullopt);
        });
}

void QuestGroupController::Claim(const std::string& questId, OnClaimed onClaimed) {
    // Same path with the reward data dropped; a failed claim still arrives as a null quest.
    ClaimWithRewards(questId, [onClaimed](std::shared_ptr<QuestController> quest,
                                          std::optional<data::records::quests::QuestClaimCallData>) {
        if (onClaimed) onClaimed(std::move(quest));
    });
}

}  // namespace modules::quests
