/*
 * Declares the clan client behind IClanSystem, which sits between the game and the calls in
 * ClanCalls.h. Setup has two steps: Inject keeps a container handle and Initialize creates the
 * details cache. The services are fetched as one set on first use and stay in services_, which the
 * operations share along with cache_. Requests go out through Send, which passes the reply to a
 * success or a failure continuation, so results arrive by callback and the returned bool tells
 * only whether the request was refused locally.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/analytics_events/ErrorEvent.h"
#include "core/collections/ExpirablePartialUniqueList.h"
#include "data/gamedata/IWarehouse.h"
#include "framework_extras/clans/ClanCalls.h"
#include "framework_extras/clans/IClanSystem.h"
#include "platform/di/ContainerHandle.h"
#include "platform/di/Factory.h"
#include "platform/di/Lifecycle.h"

namespace core::analytics_events {
// Forward declarations are enough here because the header holds these types only through
// shared_ptr or names them as template arguments; code that calls into them needs their full
// headers.
class IAnalyticsProvider;
}
namespace core::messaging {
class IMessageBusGlobalSubscriber;
}
namespace data::account {
class UserModel;
}
namespace data::gamedata {
class IGameDynamicModel;
class IGameStaticModel;
class ConfigurationStaticModel;
}  // namespace data::gamedata
namespace data::template_runtime {
class Character;
}
namespace data::server {
class ServerTimeController;
}

namespace framework_extras::clans {

using ClanFactory = platform::Factory<IClan()>;

// Checks what it can locally, then sends one clan call; on a successful reply it refreshes the clan
// registry from the player state, refreshes the details cache, reports to analytics and answers. Nothing
// changes locally before the reply. Every container that builds the JSON service binds this system, the
// salon's too, so it takes nothing of the template game until an operation needs it.
class ClanSystem : public IClanSystem,
                   public platform::IInitializable,
                   public std::enable_shared_from_this<ClanSystem> {
  public:
    // Stores the handle and resolves nothing, so a container that lacks the game's own bindings
    // can still construct this system.
    void Inject(platform::DiContainer& container) { container_ = container.handle(); }
    // Creates the details cache.
    void Initialize() override;

    // Absent values go out as null here, unlike UpdateDetails, which leaves them out of the
    // request.
    bool Create(const std::string& name, std::optional<std::string> description,
                std::optional<Visuals> visuals, OnClan onServerReply) override;
    bool Find(const std::string& fuzzyName, OnClans onServerReply) override;
    bool FindSuggestions(OnClans onServerReply) override;
    bool GetClan(const std::string& clanId, OnClan onServerReply) override;
    bool Join(const std::string& clanId, OnClan onServerReply) override;
    bool Leave(const std::string& clanId, OnResult onServerReply) override;
    bool KickPlayer(const std::string& clanId, const std::string& userId, OnResult onServerReply) override;
    // Since an empty description is left out, passing "" here does not ask the server to blank the
    // current one.
    bool UpdateDetails(const std::string& description, std::optional<Visuals> visuals,
                       OnClan onServerReply) override;
    bool UpdateDescription(const std::string& description, OnClan onServerReply) override;
    bool UpdateVisuals(const Visuals& visuals, OnClan onServerReply) override;
    [[nodiscard]] bool CanKickPlayers() override;
    [[nodiscard]] bool IsMember() override;
    [[nodiscard]] bool IsMember(const std::string& memberId, const std::string& clanId) override;
    [[nodiscard]] bool IsLeader() override;
    [[nodiscard]] bool IsLeader(const std::string& memberId, const std::string& clanId) override;
    [[nodiscard]] bool CanJoin() override;
    [[nodiscard]] bool CanCreate() override;
    [[nodiscard]] int CalculateRemainigTimeToJoin() override;
    void RefreshWarehouses() override;

  private:
    // What the operations use, taken from the container the first time one runs.
    struct Services {
        std::shared_ptr<data::account::UserModel> user;
        std::shared_ptr<data::gamedata::IGameDynamicModel> dynamicModel;
        std::shared_ptr<data::gamedata::IGameStaticModel> staticModel;
        std::shared_ptr<data::server::ServerTimeController> serverTime;
        std::shared_ptr<data::gamedata::IWarehouse<data::template_runtime::Character>> characters;
        std::shared_ptr<data::gamedata::IWarehouse<IClan>> clans;
        std::shared_ptr<ClanFactory> clanFactory;
        std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> bus;
        std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics;
        // The factories are nested in their call classes, so those classes must be complete here;
        // that is why ClanCalls.h is included instead of forward declaring them.
        std::shared_ptr<CallCreateClan::Factory> createFactory;
        std::shared_ptr<CallJoinClan::Factory> joinFactory;
        std::shared_ptr<CallFindClan::Factory> findFactory;
        std::shared_ptr<CallFindClanSuggestions::Factory> suggestionsFactory;
        std::shared_ptr<CallGetClanInfo::Factory> getInfoFactory;
        std::shared_ptr<CallKickPlayerFromClan::Factory> kickFactory;
        std::shared_ptr<CallLeaveClan::Factory> leaveFactory;
        std::shared_ptr<CallUpdateClanDetails::Factory> updateFactory;
    };
    class ServerClock;

    // Returns a reference into services_, valid as long as that optional keeps its value. It is
    // not const because the first call has to fill it.
    Services& Use();
    [[nodiscard]] std::shared_ptr<data::gamedata::ConfigurationStaticModel> Configuration();
    [[nodiscard]] std::string UserId();
    [[nodiscard]] int Now();
    [[nodiscard]] bool HasResourcesToCreate();
    [[nodiscard]] bool HasLevelToCreate();
    [[nodiscard]] std::shared_ptr<IClan> FindClan(const std::string& clanId);
    [[nodiscard]] std::vector<std::shared_ptr<IClan>> RegisteredClans(const std::vector<std::string>& ids);

    void Cache(const std::shared_ptr<IClan>& clan, bool complete);
    // Being const, this cannot call Use(), so it has to decide from the clan and the members
    // already set.
    [[nodiscard]] bool IsCacheValid(const std::shared_ptr<IClan>& clan) const;

    void SendDesign(const std::string& name, std::optional<std::map<std::string, std::string>> parameters);
    // The error can be a code without an enumerator, because failed replies hand on their own;
    // EnumeratorName returns none for such a value.
    void SendError(const std::string& name, core::analytics_events::ErrorEvent::ESeverity severity,
                   const std::string& messagePrefix, EClanOperationError error);

    // Sends the call; the reply runs onOk or onFail on this system while it lives.
    template <class C, class Ok, class Fail>
    void Send(const std::shared_ptr<C>& call, Ok onOk, Fail onFail);

    platform::ContainerHandle container_;
    // Empty until the first operation runs; reach it through Use() instead of reading it directly.
    std::optional<Services> services_;
    // Null until Initialize has run, so that must come before any operation that touches the
    // cache.
    std::shared_ptr<core::collections::ExpirablePartialUniqueList<std::shared_ptr<IClan>>> cache_;
};

}  // namespace framework_extras::clans
