/*
 * Answers questions about quest state and sends claims and refreshes, all through one bundle of
 * collaborators, services_, which arrives whole through the constructor or is supplied by Inject.
 * Initialize comes after that, since listening for successful calls needs the collaborators; the
 * handle of that listening stays in callOkSubscription_, and OnCallSuccess takes the event. The
 * questions are const and judge quests and groups passed by reference, while Claim and Refresh
 * report their outcome through a pair of callbacks.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/gamedata/IWarehouse.h"
#include "data/records/quests/Progress.h"
#include "data/records/quests/Quest.h"
#include "data/records/quests/QuestGroup.h"
#include "data/records/templates/Building.h"
#include "data/records/templates/Item.h"
#include "data/template_runtime/Character.h"
#include "framework_extras/systems/Arena.h"
#include "platform/di/Lifecycle.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/Subscription.h"

namespace core::analytics_events {
// Declarations are enough for these types because the header only names them in shared_ptr,
// reference and template arguments. A source file that calls into one of them has to include its
// real header.
class IAnalyticsProvider;
}
namespace core {
class IStatisticsProvider;
}
namespace core::kernel {
struct GameSettings;
}
namespace core::messaging {
class IMessageBusGlobalSubscriber;
}
namespace data::account {
class UserController;
}
namespace data::calls {
class CallQuestsClaim;
namespace templates {
class CallQuestsRefresh;
}
}  // namespace data::calls
namespace data::gamedata {
class IGameDynamicModel;
class IGameStaticModel;
}  // namespace data::gamedata
namespace data::server {
class CallFactory;
class OnCallBaseOk;
class ServerTimeController;
}  // namespace data::server
namespace platform {
class DiContainer;
}

namespace framework_extras::systems {

// The template game's server-held quests: keeps the quest and group registries in step with the player
// state after every successful call, judges goals from the player's models and claims rewards.
class QuestsSystem : public platform::IInitializable {
  public:
    using Quest = data::records::quests::Quest;
    using QuestGroup = data::records::quests::QuestGroup;
    using OnClaim = std::function<void(data::calls::CallQuestsClaim&)>;
    using OnRefresh = std::function<void(data::calls::templates::CallQuestsRefresh&)>;

    // One aggregate instead of a long constructor list: a caller can fill just the members it has,
    // and each shared_ptr left out stays null. Code that reads a member therefore has to allow for
    // the null case.
    struct Services {
        std::shared_ptr<data::gamedata::IWarehouse<Quest>> quests;
        std::shared_ptr<data::gamedata::IWarehouse<QuestGroup>> groups;
        std::shared_ptr<data::gamedata::IWarehouse<Arena>> arenas;
        std::shared_ptr<data::gamedata::IWarehouse<data::records::quests::Progress>> progress;
        std::shared_ptr<data::gamedata::IWarehouse<data::records::templates::Building>> buildings;
        std::shared_ptr<data::gamedata::IWarehouse<data::template_runtime::Character>> characters;
        std::shared_ptr<data::gamedata::IWarehouse<data::records::templates::Item>> items;
        std::shared_ptr<data::server::ServerTimeController> serverTime;
        platform::Ref<data::account::UserController> userController;
        std::shared_ptr<core::IStatisticsProvider> statistics;
        std::shared_ptr<data::server::CallFactory> callFactory;
        std::shared_ptr<Quest::Factory> questFactory;       // none: wrappers are built directly
        std::shared_ptr<QuestGroup::Factory> groupFactory;  // none: wrappers are built directly
        std::shared_ptr<data::gamedata::IGameDynamicModel> dynamicModel;
        std::shared_ptr<data::gamedata::IGameStaticModel> staticModel;
        std::shared_ptr<core::kernel::GameSettings> gameSettings;
        std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus;
        std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics;
    };

    // Leaves every shared_ptr in services_ null, so Inject has to run before Initialize on a
    // system built this way.
    QuestsSystem() = default;
    explicit QuestsSystem(Services services) : services_(std::move(services)) {}

    void Inject(platform::DiContainer& container);
    // Rebuilds the registries on every successful server call from now on.
    void Initialize() override;

    // onOk and onFail have the same type, so swapping them still compiles; the order is success
    // first. Both are taken by value, so they can be stored and outlive the caller's own copies.
    void Claim(const std::shared_ptr<QuestGroup>& group, const std::shared_ptr<Quest>& quest, OnClaim onOk,
               OnClaim onFail);
    void Refresh(OnRefresh onOk, OnRefresh onFail);

    std::shared_ptr<Quest> ConsolidateQuestInWarehouses(const std::string& id);
    std::shared_ptr<QuestGroup> ConsolidateQuestGroupInWarehouses(const std::string& id);

    [[nodiscard]] bool CheckQuestCompletion(const Quest& quest) const;
    [[nodiscard]] bool CheckQuestsCompletion(const QuestGroup& group) const;
    [[nodiscard]] bool CheckQuestsCompletion() const;
    [[nodiscard]] bool IsGroupAvailable(const QuestGroup& group) const;
    [[nodiscard]] bool IsQuestAvailable(const QuestGroup& group, const Quest& quest) const;
    // Reads the state the quest itself carries and touches no service, so it answers even on a
    // system with null services. CheckQuestCompletion is the separate question that the system
    // judges.
    [[nodiscard]] bool IsQuestCompleted(const Quest& quest) const { return quest.IsCompleted(); }
    // Returns a plain int, so the result alone can't tell a measured 0 from a goal that has no
    // value. CurrentValue keeps that difference with an empty optional.
    [[nodiscard]] int GetCurrentProgress(const std::string& checkType, Quest::EContext context,
                                         const std::string& parameter, int initialValue) const;

  protected:
    void OnCallSuccess(const data::server::OnCallBaseOk& event);
    void DeleteClaimedQuest(const std::shared_ptr<QuestGroup>& group, const std::shared_ptr<Quest>& quest);

  private:
    // The goal's current value, or none for a goal type measured otherwise or not at all.
    [[nodiscard]] std::optional<int> CurrentValue(const std::string& checkType,
                                                  const std::string& parameter) const;
    // The index picks one goal within the quest, so it is meaningful only together with that same
    // quest.
    [[nodiscard]] bool IsGoalMet(const Quest& quest, int index) const;
    [[nodiscard]] int ProgressLevel(const std::string& id) const;
    [[nodiscard]] int ArenaPosition() const;
    [[nodiscard]] int Now() const;

    Services services_;
    // Declared after services_ on purpose of order: members are destroyed in reverse, so the
    // subscription goes first, while the message bus and registries held by services_ are still
    // there. Moving it above services_ would turn that round.
    platform::Subscription callOkSubscription_;
};

}  // namespace framework_extras::systems
