/*
 * Judges quest goals against current player data and keeps the quest and group warehouses in line
 * with the records in the dynamic model. Inject must come before Initialize, which subscribes to
 * successful server calls; each such event then runs OnCallSuccess, which registers quests, then
 * groups, and resolves their references last. Goal checks get their numbers from CurrentValue and
 * store no result. Claim grants the rewards, sends the call and removes the quest without waiting
 * for the reply. A missing service yields a default or a skipped step.
 */
#include "framework_extras/systems/QuestsSystem.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/kernel/GameSettings.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "core/messaging/MessageHandler.h"
#include "core/statistics/IStatisticsProvider.h"
#include "data/account/UserController.h"
#include "data/calls/CallQuestsClaim.h"
#include "data/calls/templates/CallQuestsRefresh.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "data/server/CallFactory.h"
#include "data/server/OnCallBaseOk.h"
#include "data/server/ServerTimeController.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace framework_extras::systems {

namespace ae = core::analytics_events;

void QuestsSystem::Inject(platform::DiContainer& container) {
    auto& s = services_;
    s.quests = container.TryResolve<data::gamedata::IWarehouse<Quest>>();
    s.groups = container.TryResolve<data::gamedata::IWarehouse<QuestGroup>>();
    s.arenas = container.TryResolve<data::gamedata::IWarehouse<Arena>>();
    s.progress = container.TryResolve<data::gamedata::IWarehouse<data::records::quests::Progress>>();
    s.buildings = container.TryResolve<data::gamedata::IWarehouse<data::records::templates::Building>>();
    s.characters = container.TryResolve<data::gamedata::IWarehouse<data::template_runtime::Character>>();
    s.items = container.TryResolve<data::gamedata::IWarehouse<data::records::templates::Item>>();
    s.serverTime = container.TryResolve<data::server::ServerTimeController>();
    s.userController = container.TryResolve<data::account::UserController>();
    s.statistics = container.TryResolve<core::IStatisticsProvider>();
    s.callFactory = container.TryResolve<data::server::CallFactory>();
    s.questFactory = container.TryResolve<Quest::Factory>();
    s.groupFactory = container.TryResolve<QuestGroup::Factory>();
    s.dynamicModel = container.TryResolve<data::gamedata::IGameDynamicModel>();
    s.staticModel = container.TryResolve<data::gamedata::IGameStaticModel>();
    s.gameSettings = container.TryResolve<core::kernel::GameSettings>();
    s.messageBus = container.TryResolve<core::messaging::IMessageBusGlobalSubscriber>();
    s.analytics = container.TryResolve<ae::IAnalyticsProvider>();
}

// Without a message bus this returns silently and the warehouses are not updated from here. The
// handler captures `this`, so the subscription held in callOkSubscription_ must not outlive the
// system.
void QuestsSystem::Initialize() {
    if (!services_.messageBus) return;
    callOkSubscription_ = services_.messageBus->SubscribeToGlobalBus<data::server::OnCallBaseOk>(
        core::messaging::MessageHandler<data::server::OnCallBaseOk>(
            [this](const data::server::OnCallBaseOk& event) { OnCallSuccess(event); }));
}

// Without a clock the time is 0, so only groups whose start is 0 or earlier can count as open.
int QuestsSystem::Now() const {
    return services_.serverTime ? services_.serverTime->GetServerTimestamp() : 0;
}

// --- Registries ---

void QuestsSystem::OnCallSuccess(const data::server::OnCallBaseOk&) {
    const auto& dynamicModel = services_.dynamicModel;
    if (!dynamicModel) return;
    // Quest records get the bus before the setting below is read, so they are subscribed even when
    // warehouse rebuilding is switched off.
    for (const auto& id : dynamicModel->Quests()) {
        if (const auto record = dynamicModel->GetQuest(id); record && services_.messageBus) {
            record->InitSubscriptions(services_.messageBus);
        }
    }
    if (services_.gameSettings && services_.gameSettings->DISABLE_REBUILD_WAREHOUSES_IN_QUESTS) return;
    // Both warehouses are filled before any reference is resolved, so a link to a quest or group
    // added in this same pass can be found.
    for (const auto& id : dynamicModel->Quests()) ConsolidateQuestInWarehouses(id);
    for (const auto& id : dynamicModel->QuestsGroups()) ConsolidateQuestGroupInWarehouses(id);
    if (services_.quests) services_.quests->ResolveAllReferences();
    if (services_.groups) services_.groups->ResolveAllReferences();
}

// Can be repeated without harm: a quest already registered is returned as it is, so references to
// it stay valid. A record or template that cannot be found is logged and gives null, and the
// caller's loop goes on with the next id.
std::shared_ptr<QuestsSystem::Quest> QuestsSystem::ConsolidateQuestInWarehouses(const std::string& id) {
    const auto record = services_.dynamicModel ? services_.dynamicModel->GetQuest(id) : nullptr;
    if (!record) {
        platform::Log::Error("No quest data found in game dynamic model with id " + id);
        return nullptr;
    }
    const std::string templateId = record->template_id.value_or("");
    const auto definition = services_.staticModel ? services_.staticModel->GetQuest(templateId) : nullptr;
    if (!definition) {
        platform::Log::Error("No template with id " + templateId + " found for quest " + id);
        return nullptr;
    }
    // The record's own id takes precedence over the key it was found under, and the quest is
    // looked up and registered by it.
    const std::string recordId = record->id.value_or(id);
    if (services_.quests) {
        if (auto registered = services_.quests->Find(std::optional<std::string>(recordId))) return registered;
    }
    auto quest = services_.questFactory ? services_.questFactory->Create(definition, record)
                                        : std::make_shared<Quest>(definition, record);
    if (quest && services_.quests) services_.quests->Register(recordId, quest);
    return quest;
}

std::shared_ptr<QuestsSystem::QuestGroup> QuestsSystem::ConsolidateQuestGroupInWarehouses(
    const std::string& id) {
    const auto record = services_.dynamicModel ? services_.dynamicModel->GetQuestGroup(id) : nullptr;
    if (!record) {
        platform::Log::Error("No quest group data found in game dynamic model with id " + id);
        return nullptr;
    }
    const std::string templateId = record->template_id.value_or("");
    const auto definition =
        services_.staticModel ? services_.staticModel->GetQuestGroup(templateId) : nullptr;
    if (!definition) {
        platform::Log::Error("No template with id " + templateId + " found for quest group " + id);
        return nullptr;
    }
    const std::string recordId = record->id.value_or(id);
    // Unlike a quest, a registered group is refreshed: it takes over the record's current quest
    // list, so quests added or dropped there are followed, while the group object itself stays the
    // same.
    auto group = services_.groups ? services_.groups->Find(std::optional<std::string>(recordId)) : nullptr;
    if (group) {
        if (group->Data) group->Data->quests = record->quests;
        // The resolved quests are emptied and not refilled in this method, so the group has none
        // until its references have been resolved again.
        group->Quests.clear();
        // The group leaves the warehouse first because the shared code below registers it once
        // more under the same id.
        services_.groups->Unregister(recordId);
    } else {
        group = services_.groupFactory ? services_.groupFactory->Create(definition, record)
                                       : std::make_shared<QuestGroup>(definition, record);
    }
    if (group && services_.groups) services_.groups->Register(recordId, group);
    return group;
}

// --- Goals ---

int QuestsSystem::ProgressLevel(const std::string& id) const {
    // Progress that does not exist yet reads as level 0, the same as progress that has not
    // advanced.
    const auto progress =
        services_.progress ? services_.progress->Find(std::optional<std::string>(id)) : nullptr;
    return progress && progress->Data ? progress->Data->currentLevel : 0;
}

// The last arena, in the static data's order, whose range holds the rating.
int QuestsSystem::ArenaPosition() const {
    if (!services_.staticModel || !services_.arenas) return 0;
    const int rating = services_.userController ? services_.userController->GetElo() : 0;
    int position = 0;
    int index = 0;
    for (const auto& id : services_.staticModel->Arenas()) {
        const auto arena = services_.arenas->Find(std::optional<std::string>(id));
        // The lower bound belongs to the arena and the upper one does not. With ranges 0 to 100
        // and 100 to 200, a rating of 100 gives position 1. A rating outside all ranges gives 0,
        // like the first arena.
        if (arena && arena->MinElo() <= rating && rating < arena->MaxElo()) position = index;
        // Counts arenas missing from the warehouse too, so the position stays an index into the
        // static data's order.
        ++index;
    }
    return position;
}

// An empty result means an unknown check type, while 0 means a known one with nothing to show.
// IsGoalMet treats the empty result as not met; GetCurrentProgress turns it into 0.
std::optional<int> QuestsSystem::CurrentValue(const std::string& checkType,
                                              const std::string& parameter) const {
    if (checkType == "CHECK_RESOURCE_AMOUNT") {
        return services_.userController ? services_.userController->GetResourceAmount(parameter) : 0;
    }
    // Collected totals are kept as progress under a suffixed id: the parameter "GOLD" reads the
    // progress "GOLD_COLLECTED".
    if (checkType == "CHECK_RESOURCE_COLLECTION_AMOUNT") return ProgressLevel(parameter + "_COLLECTED");
    if (checkType == "CHECK_PROGRESS_AMOUNT") return ProgressLevel(parameter);
    if (checkType == "CHECK_BUILDING_LEVEL") {
        // The highest building of the template counts, with levels starting at 1: Level() 0 gives
        // 1, and 0 is left to mean that there is no such building.
        int best = 0;
        if (services_.buildings) {
            for (const auto& building : *services_.buildings) {
                if (building && building->TemplateId() == parameter) {
                    best = std::max(best, building->Level() + 1);
                }
            }
        }
        return best;
    }
    if (checkType == "CHECK_CHARACTER_LEVEL") {
        // The same one-based rule as for buildings: characters with Level() 1 and 4 give 5, no
        // such character gives 0.
        int best = 0;
        if (services_.characters) {
            for (const auto& character : *services_.characters) {
                if (character && character->TemplateId() == parameter)
                    best = std::max(best, character->Level() + 1);
            }
        }
        return best;
    }
    if (checkType == "CHECK_ITEM_QUANTITY") {
        int count = 0;
        if (services_.items) {
            for (const auto& item : *services_.items)
                count += item && item->TemplateId() == parameter ? 1 : 0;
        }
        return count;
    }
    if (checkType == "CHECK_ARENA_LEVEL") return ArenaPosition();
    if (checkType == "CHECK_STATISTIC") {
        return services_.statistics ? services_.statistics->GetProgressValue(parameter, 0) : 0;
    }
    return std::nullopt;
}

bool QuestsSystem::IsGoalMet(const Quest& quest, int index) const {
    const std::string checkType = quest.GetCheckType(index);
    const std::string parameter = quest.GetParameter(index);
    // Handled apart from CurrentValue because it asks for the state of another quest and not for a
    // number. A quest that the warehouse does not hold counts as not completed.
    if (checkType == "CHECK_QUEST_COMPLETED") {
        const auto other =
            services_.quests ? services_.quests->Find(std::optional<std::string>(parameter)) : nullptr;
        return other && other->IsCompleted();
    }
    const auto current = CurrentValue(checkType, parameter);
    if (!current) return false;
    // The start is taken off both sides, so the target is on the same scale as the current value.
    // With a LOCAL start of 10 and a target of 15, a current value of 12 fails (2 against 5) and
    // 15 passes (5 against 5).
    const std::int32_t start =
        quest.GetContext(index) == Quest::EContext::LOCAL ? quest.GetInitialValue(index) : 0;
    return static_cast<std::int32_t>(*current - start) >=
           static_cast<std::int32_t>(quest.GetTargetValue(index) - start);
}

bool QuestsSystem::CheckQuestCompletion(const Quest& quest) const {
    // For quests resolved at the server the recorded state alone decides, and the goals are not
    // evaluated here.
    if (quest.Template && quest.Template->resolved_at_server) return quest.IsCompleted();
    // All goals must be met, and a quest without goals counts as complete.
    for (int i = 0; i < static_cast<int>(quest.GoalCheck.size()); ++i) {
        if (!IsGoalMet(quest, i)) return false;
    }
    return true;
}

bool QuestsSystem::CheckQuestsCompletion(const QuestGroup& group) const {
    for (const auto& [id, quest] : group.Quests) {
        // A quest already marked completed is not measured again, so it stays complete even if the
        // player's values have dropped since. An empty group counts as complete.
        if (quest && !quest->IsCompleted() && !CheckQuestCompletion(*quest)) return false;
    }
    return true;
}

bool QuestsSystem::CheckQuestsCompletion() const {
    if (!services_.groups) return true;
    for (const auto& group : *services_.groups) {
        // Groups outside their time window are passed over, so with no open group the answer is
        // true.
        if (group && IsGroupAvailable(*group) && !CheckQuestsCompletion(*group)) return false;
    }
    return true;
}

bool QuestsSystem::IsGroupAvailable(const QuestGroup& group) const {
    const int now = Now();
    // Both ends are included: a group from 100 to 200 is open at 100 and still open at 200.
    return group.StartTime() <= now && now <= group.EndTime();
}

bool QuestsSystem::IsQuestAvailable(const QuestGroup& group, const Quest& quest) const {
    // A quest has its own start here but no end of its own; it closes with its group. Being
    // completed does not make it unavailable, only being claimed does.
    return IsGroupAvailable(group) && Now() >= quest.StartTime() && !quest.IsClaimed();
}

int QuestsSystem::GetCurrentProgress(const std::string& checkType, Quest::EContext context,
                                     const std::string& parameter, int initialValue) const {
    const int current = CurrentValue(checkType, parameter).value_or(0);
    // The result is not clamped. With an initial value of 10, a current value of 12 gives 2 and a
    // current value of 5 gives -5.
    return context == Quest::EContext::LOCAL ? current - initialValue : current;
}

// --- Calls ---

void QuestsSystem::Claim(const std::shared_ptr<QuestGroup>& group, const std::shared_ptr<Quest>& quest,
                         OnClaim onOk, OnClaim onFail) {
    // With a null group or quest neither callback runs. Completion is not tested in this method,
    // so the caller has to establish it before claiming.
    if (!group || !quest) return;
    quest->SetIsClaimed(true);
    // Rewards are copied as plain ids and amounts because the success handler reports them to
    // analytics after the quest has been removed; templateId is copied for the same reason.
    std::vector<std::pair<std::string, int>> rewards;
    for (int i = 0; i < quest->RewardsCount(); ++i) {
        rewards.emplace_back(quest->GetResourceRewardId(i), quest->GetResourceRewardAmount(i));
        if (services_.userController)
            services_.userController->AddResourceAmount(rewards.back().first, rewards.back().second);
    }
    const std::string templateId = quest->Template ? quest->Template->id.value_or("") : std::string();
    if (const auto call =
            services_.callFactory ? services_.callFactory->Create<data::calls::CallQuestsClaim>() : nullptr) {
        call->SetQuestGroup(group->Data ? group->Data->id.value_or("") : std::string());
        call->SetQuestId(quest->Id());
        call->Call(
            [analytics = services_.analytics, templateId, rewards, onOk](data::server::CallBase& base) {
                // Analytics hears only of claims the server accepted: one design event for the
                // claim and one resource event for each reward, so three events for a quest with
                // two rewards.
                if (analytics) {
                    analytics->SendEvent(ae::DesignEvent(templateId, std::map<std::string, std::string>{},
                                                         std::vector<std::string>{"Quests", "Claimed"}));
                    for (const auto& [resource, amount] : rewards) {
                        analytics->SendEvent(ae::ResourceEvent(ae::ResourceEvent::EType::Addition, "Quest",
                                                               templateId, amount, resource));
                    }
                }
                // The downcast holds because this handler is attached only to the CallQuestsClaim
                // created above.
                if (onOk) onOk(static_cast<data::calls::CallQuestsClaim&>(base));
            },
            [onFail](data::server::CallBase& base) {
                if (onFail) onFail(static_cast<data::calls::CallQuestsClaim&>(base));
            });
    }
    DeleteClaimedQuest(group, quest);
}

void QuestsSystem::DeleteClaimedQuest(const std::shared_ptr<QuestGroup>& group,
                                      const std::shared_ptr<Quest>& quest) {
    // The id is copied first because `quest` is a reference and may be the very map element that
    // the erase below destroys. After that only the copy is used.
    const std::string id = quest->Id();
    group->Quests.erase(id);
    if (services_.quests && services_.quests->Find(std::optional<std::string>(id)))
        services_.quests->Unregister(id);
    // The record has to go as well: OnCallSuccess walks the dynamic model's quests and would
    // register this one again after the next successful call.
    if (services_.dynamicModel) services_.dynamicModel->RemoveQuest(id);
}

void QuestsSystem::Refresh(OnRefresh onOk, OnRefresh onFail) {
    const auto call = services_.callFactory
                          ? services_.callFactory->Create<data::calls::templates::CallQuestsRefresh>()
                          : nullptr;
    // Without a call factory the method ends here and neither callback runs, so a caller must not
    // wait for one unconditionally.
    if (!call) return;
    // The handlers only pass the finished call on. The warehouses are brought up to date through
    // OnCallSuccess, not by this method.
    call->Call(
        [onOk](data::server::CallBase& base) {
            if (onOk) onOk(static_cast<data::calls::templates::CallQuestsRefresh&>(base));
        },
        [onFail](data::server::CallBase& base) {
            if (onFail) onFail(static_cast<data::calls::templates::CallQuestsRefresh&>(base));
        });
}

}  // namespace framework_extras::systems
