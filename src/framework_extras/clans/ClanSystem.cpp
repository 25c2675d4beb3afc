/*
 * Runs the player's clan operations: local rules are checked first, then a call goes to the
 * server, and its reply becomes registered clans, cache marks, analytics events and an answer to
 * the caller's callback. Services come from the container on first need through Use(). A success
 * handler calls RefreshWarehouses before it looks a clan up by id, because clans new in the reply
 * are not registered until then. The cache does not hold the lookup table; it only tells GetClan
 * whether a registered clan is fresh and complete enough to answer without a call.
 */
#include "framework_extras/clans/ClanSystem.h"

#include <algorithm>
#include <utility>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/json/UntypedValueJson.h"
#include "core/kernel/GameSettings.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "data/account/UserController.h"
#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "data/server/ServerTimeController.h"
#include "data/template_runtime/Character.h"
#include "framework_extras/clans/ClanMemberEvents.h"
#include "framework_extras/clans/IClansContainer.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace framework_extras::clans {
namespace {

using Severity = core::analytics_events::ErrorEvent::ESeverity;
using E = EClanOperationError;

constexpr int kSecondsPerHour = 3600;

// The code is cast unchecked, so a value without an enumerator is kept and SendError can still
// report it by its number.
E FromCode(int code) { return static_cast<E>(code); }

// The codes the player causes (a taken name, a wait not over, missing rights) rather than faults.
bool IsPlayerCaused(E error) {
    // 1707 lies between the accepted codes but is not one of them, so the two tests cannot be
    // merged into one range. The result only picks the severity of the error event in Create and
    // Join.
    const int code = static_cast<int>(error);
    return (code >= 1701 && code <= 1706) || code == 1708;
}

}  // namespace

// The server clock, taken from the container when the cache first asks for the time.
class ClanSystem::ServerClock : public core::collections::ITimeProvider {
  public:
    // The system owns the cache and the cache holds this clock, so a shared pointer back to the
    // system would form a cycle that keeps all three alive.
    explicit ServerClock(std::weak_ptr<ClanSystem> system) : system_(std::move(system)) {}
    int Time() const override {
        const auto system = system_.lock();
        // Once the system is gone the clock reads 0.
        return system ? system->Now() : 0;
    }

  private:
    std::weak_ptr<ClanSystem> system_;
};

// Needs the system to be owned by a shared_ptr already: from a constructor, weak_from_this() would
// be empty and the cache's clock would stay at 0.
void ClanSystem::Initialize() {
    // A repeated call must keep the existing cache, or the marks gathered so far would be lost.
    if (cache_) return;
    // The default of a fresh GameSettings applies unless the container has settings of its own.
    int duration = core::kernel::GameSettings{}.CLANS_CACHE_EXPIRATION_TIME;
    if (const auto container = container_.Get()) {
        if (const auto settings = container->TryResolve<core::kernel::GameSettings>())
            duration = settings->CLANS_CACHE_EXPIRATION_TIME;
    }
    cache_ = std::make_shared<core::collections::ExpirablePartialUniqueList<std::shared_ptr<IClan>>>(
        std::make_shared<ServerClock>(weak_from_this()), duration);
}

// Resolves everything once and hands out the same set afterwards. Without a container at that
// first use, the pointers stay null and are not looked up again, which is why the methods test
// each service before using it.
ClanSystem::Services& ClanSystem::Use() {
    if (services_) return *services_;
    // The set exists before anything is resolved, so a nested Use() during the lookups gets this
    // same set instead of starting a second round.
    services_.emplace();
    auto& s = *services_;
    if (const auto c = container_.Get()) {
        s.user = c->Resolve<data::account::UserModel>();
        s.dynamicModel = c->Resolve<data::gamedata::IGameDynamicModel>();
        s.staticModel = c->Resolve<data::gamedata::IGameStaticModel>();
        s.serverTime = c->Resolve<data::server::ServerTimeController>();
        // Looked up with TryResolve, unlike the others; HasLevelToCreate takes its absence as
        // level 0.
        s.characters = c->TryResolve<data::gamedata::IWarehouse<data::template_runtime::Character>>();
        s.clans = c->Resolve<data::gamedata::IWarehouse<IClan>>();
        s.clanFactory = c->Resolve<ClanFactory>();
        s.bus = c->Resolve<core::messaging::IMessageBusGlobalSubscriber>();
        s.analytics = c->Resolve<core::analytics_events::IAnalyticsProvider>();
        s.createFactory = c->Resolve<CallCreateClan::Factory>();
        s.joinFactory = c->Resolve<CallJoinClan::Factory>();
        s.findFactory = c->Resolve<CallFindClan::Factory>();
        s.suggestionsFactory = c->Resolve<CallFindClanSuggestions::Factory>();
        s.getInfoFactory = c->Resolve<CallGetClanInfo::Factory>();
        s.kickFactory = c->Resolve<CallKickPlayerFromClan::Factory>();
        s.leaveFactory = c->Resolve<CallLeaveClan::Factory>();
        s.updateFactory = c->Resolve<CallUpdateClanDetails::Factory>();
    }
    // Covers an operation that runs before Initialize() was called.
    if (!cache_) Initialize();
    return s;
}

// Never returns null: without a static model or configuration the caller gets a
// default-constructed one and can read its fields directly.
std::shared_ptr<data::gamedata::ConfigurationStaticModel> ClanSystem::Configuration() {
    const auto& staticModel = Use().staticModel;
    auto configuration = staticModel ? staticModel->GetConfiguration() : nullptr;
    return configuration ? configuration : std::make_shared<data::gamedata::ConfigurationStaticModel>();
}

// Gives an empty string when there is no user.
std::string ClanSystem::UserId() {
    const auto& user = Use().user;
    return user ? user->id_user : std::string();
}

// Server time in seconds, the unit the waiting times are computed in; 0 without a server clock.
int ClanSystem::Now() {
    const auto& clock = Use().serverTime;
    return clock ? clock->GetServerTimestamp() : 0;
}

// --- Membership and rights ------------------------------------------------------------------------

bool ClanSystem::IsMember() {
    // A clan id alone is not enough. An unset id, an empty one and the text "none" all mean no
    // clan, and otherwise the clan must be registered and list the player among its members, so a
    // clan not yet registered gives false.
    const auto& user = Use().user;
    if (!user || !user->clanId || user->clanId->empty() || *user->clanId == "none") return false;
    return IsMember(user->id_user, *user->clanId);
}

// An unregistered clan has no members as far as this test goes, and null entries in the member
// list are passed over.
bool ClanSystem::IsMember(const std::string& memberId, const std::string& clanId) {
    const auto clan = FindClan(clanId);
    if (!clan) return false;
    const auto members = clan->Members();
    return std::any_of(members.begin(), members.end(),
                       [&](const auto& member) { return member && member->Id() == memberId; });
}

// IsMember() comes first because it proves that the user exists and that clanId is set; the
// dereference on the next line depends on that.
bool ClanSystem::IsLeader() {
    if (!IsMember()) return false;
    const auto clan = FindClan(*Use().user->clanId);
    const auto leader = clan ? clan->Leader() : nullptr;
    return leader && leader->Id() == UserId();
}

// IsMember() has already found the clan when the right side runs, so the second lookup is
// dereferenced without a test. Swapping the two operands would dereference null for an unknown
// clan.
bool ClanSystem::IsLeader(const std::string& memberId, const std::string& clanId) {
    return IsMember(memberId, clanId) && FindClan(clanId)->LeaderId() == memberId;
}

bool ClanSystem::CanKickPlayers() { return IsMember() && IsLeader(); }

bool ClanSystem::CanJoin() { return !IsMember() && CalculateRemainigTimeToJoin() <= 0; }

// Create() repeats these three tests one by one, so that it can name the reason for a refusal; a
// new condition belongs in both places.
bool ClanSystem::CanCreate() { return !IsMember() && HasResourcesToCreate() && HasLevelToCreate(); }

bool ClanSystem::HasResourcesToCreate() {
    const auto configuration = Configuration();
    const std::string resource = configuration->clan_creation_resource.value_or("");
    // With no resource configured, creation is free whatever the amount says.
    if (resource.empty()) return true;
    // A missing user or a resource the player has no entry for counts as 0, which still passes
    // when the configured amount is 0.
    int amount = 0;
    if (const auto& user = Use().user) {
        const auto it = user->resources.find(resource);
        if (it != user->resources.end()) amount = it->second.Value();
    }
    // Owning exactly the price is enough: 100 owned against a price of 100 passes, 99 does not.
    return amount >= configuration->clan_creation_resource_amount;
}

// A missing main character counts as level 0.
bool ClanSystem::HasLevelToCreate() {
    int level = 0;
    if (const auto& characters = Use().characters) {
        // The main character is stored under the main player prefix followed by the user id.
        const auto character =
            characters->Find(std::string(data::account::UserController::kMainPlayerPrefix) + UserId());
        if (character) level = character->Level();
    }
    // With a minimum of 0, even a player without a character passes.
    return level >= Configuration()->clan_creation_min_level;
}

// Gives the seconds until the player may join, taking the longer of the waits after leaving and
// after expulsion. Example: left at 1000000 with a 2 hour wait and now 1003600 gives 1000000 +
// 7200 - 1003600 = 3600; an expulsion date of 0 with a 24 hour wait gives 86400 - 1003600, far
// below zero, so the result is 3600.
int ClanSystem::CalculateRemainigTimeToJoin() {
    const auto& user = Use().user;
    if (!user) return 0;
    const auto configuration = Configuration();
    const int now = Now();
    const int leaveWait = user->clanLeaveDate + configuration->clan_join_min_hours * kSecondsPerHour - now;
    const int expelWait = user->clanExpelDate + configuration->clan_expel_min_hours * kSecondsPerHour - now;
    // Waits that are over are negative here and are reported as 0.
    if (leaveWait <= 0 && expelWait <= 0) return 0;
    return std::max(leaveWait, expelWait);
}

// --- Registry and cache ---------------------------------------------------------------------------

std::shared_ptr<IClan> ClanSystem::FindClan(const std::string& clanId) {
    // Looks only among the registered clans and sends nothing; null means that the id is not
    // registered.
    const auto& clans = Use().clans;
    return clans ? clans->Find(clanId) : nullptr;
}

// Keeps the order of the ids and drops those without a registered clan, so the result can be
// shorter: for a, b and c with b unregistered it holds a and c.
std::vector<std::shared_ptr<IClan>> ClanSystem::RegisteredClans(const std::vector<std::string>& ids) {
    std::vector<std::shared_ptr<IClan>> found;
    for (const auto& id : ids) {
        if (auto clan = FindClan(id)) found.push_back(std::move(clan));
    }
    return found;
}

// Registers a clan object for each record in the dynamic model that has none yet. It does nothing
// when the model is not a clan container or the warehouse is absent.
void ClanSystem::RefreshWarehouses() {
    auto& s = Use();
    const auto* container = dynamic_cast<const IClansContainer*>(s.dynamicModel.get());
    if (!container || !s.clans) return;
    for (const auto& id : container->Clans()) {
        // The object already registered stays in place, because the cache tracks clans by their
        // shared pointer and would not recognise a second object for the same id.
        if (s.clans->Find(id)) continue;
        const auto record = container->GetClan(id);
        if (!record) continue;
        auto clan = s.clanFactory ? s.clanFactory->Create() : nullptr;
        if (!clan) continue;
        // The record is attached before registration, so a lookup by id does not meet a clan
        // without its data.
        clan->AssociateWith(record);
        s.clans->Register(id, std::move(clan));
    }
    // Runs after the loop, when the clans new in this pass have all been registered.
    s.clans->ResolvePending();
}

void ClanSystem::Cache(const std::shared_ptr<IClan>& clan, bool complete) {
    // Null is accepted, so callers can pass the result of a lookup straight in.
    if (!clan || !cache_) return;
    if (!cache_->Contains(clan)) cache_->Add(clan);
    // The time is renewed and the mark replaced on every call, for a clan already in the cache
    // too. A clan that GetClan marked complete becomes partial again when a later search returns
    // it, and the next GetClan then asks the server.
    cache_->SetAsUpdated(clan);
    if (complete)
        cache_->SetAsComplete(clan);
    else
        cache_->SetAsPartial(clan);
}

bool ClanSystem::IsCacheValid(const std::shared_ptr<IClan>& clan) const {
    // Contains() is tested before the expiry and completeness of the entry are asked for. A clan
    // known only from a search is partial and fails the last test, however fresh it is.
    return clan && cache_ && cache_->Contains(clan) && cache_->CalculateTimeToExpire(clan) > 0 &&
           cache_->IsComplete(clan);
}

// --- Analytics ------------------------------------------------------------------------------------

void ClanSystem::SendDesign(const std::string& name,
                            std::optional<std::map<std::string, std::string>> parameters) {
    if (const auto& analytics = Use().analytics) {
        analytics->SendEvent(core::analytics_events::DesignEvent(
            name, std::move(parameters), std::vector<std::string>{"Clan", "Operations"}));
    }
}

void ClanSystem::SendError(const std::string& name, Severity severity, const std::string& messagePrefix,
                           EClanOperationError error) {
    const auto enumerator = EnumeratorName(error);
    // A known error is reported by name, any other by number: if 4242 had no enumerator, the
    // message would end in "4242".
    const std::string reason =
        enumerator ? std::string(*enumerator) : std::to_string(static_cast<int>(error));
    if (const auto& analytics = Use().analytics) {
        analytics->SendEvent(core::analytics_events::ErrorEvent(name, severity, messagePrefix + reason));
    }
}

// --- Operations -----------------------------------------------------------------------------------

template <class C, class Ok, class Fail>
void ClanSystem::Send(const std::shared_ptr<C>& call, Ok onOk, Fail onFail) {
    // The handlers hold the system weakly, so a pending call does not keep it alive. If the system
    // is gone when the reply comes, neither handler runs and the caller's callback is not called.
    // Set the call's parameters before coming here, since this starts it.
    const std::weak_ptr<ClanSystem> weak = weak_from_this();
    call->Call(
        [weak, onOk = std::move(onOk)](data::server::CallBase& done) {
            // The cast relies on the call handing itself to its handler, so C must be the call's
            // real type.
            if (const auto self = weak.lock()) onOk(*self, static_cast<C&>(done));
        },
        [weak, onFail = std::move(onFail)](data::server::CallBase& done) {
            if (const auto self = weak.lock()) onFail(*self, FromCode(done.errorCode));
        });
}

namespace {

// A call from its factory; none (logged) when the container has no factory for it.
template <class C>
std::shared_ptr<C> MakeCall(const std::shared_ptr<typename C::Factory>& factory) {
    // A missing factory and a factory that returns null end the same way; the operations report
    // both as ServerUnknownError.
    auto call = factory ? factory->Create() : nullptr;
    if (!call) platform::Log::Error("#Clans# No clan call could be made: its factory is not bound");
    return call;
}

template <class Callback, class... Args>
void Answer(const Callback& callback, Args&&... args) {
    // Callers may pass an empty callback; invoking one would throw std::bad_function_call.
    if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace

bool ClanSystem::Create(const std::string& name, std::optional<std::string> description,
                        std::optional<Visuals> visuals, OnClan onServerReply) {
    // Serves both a local refusal and an error from the server. It takes the system as a parameter
    // instead of capturing this, because it also runs after Create() has returned, with the
    // pointer that Send() has locked.
    const auto fail = [onServerReply](ClanSystem& self, E error) {
        self.SendError("CLAN_CREATION_FAILED", IsPlayerCaused(error) ? Severity::Debug : Severity::Error,
                       "Failed to create clan with error ", error);
        Answer(onServerReply, nullptr, error);
    };
    // The first rule that fails is the one reported: membership, then resources, then level.
    std::optional<E> refusal;
    if (IsMember())
        refusal = E::AlreadyInClan;
    else if (!HasResourcesToCreate())
        refusal = E::NotEnoughResources;
    else if (!HasLevelToCreate())
        refusal = E::NotEnoughLevel;
    // No call is made after a refusal, so the missing-factory message is logged only when the
    // factory is really the cause.
    auto call = refusal ? nullptr : MakeCall<CallCreateClan>(Use().createFactory);
    if (!call) {
        fail(*this, refusal.value_or(E::ServerUnknownError));
        // The callback is answered before false is returned, so a caller must not report the
        // failure a second time on seeing false.
        return false;
    }
    // User "42" at server time 1000 gives "CLAN_42_1000". The id is kept for the success handler,
    // which finds the new clan by it.
    const std::string clanId = "CLAN_" + UserId() + "_" + std::to_string(Now());
    call->SetClanId(clanId);
    call->SetName(name);
    call->SetDescriptionOrNull(std::move(description));
    call->SetVisualsOrNull(std::move(visuals));
    Send(
        call,
        [clanId, name, onServerReply](ClanSystem& self, CallCreateClan&) {
            self.RefreshWarehouses();
            const auto clan = self.FindClan(clanId);
            self.Cache(clan, true);
            self.SendDesign("CLAN_CREATION", std::map<std::string, std::string>{{"name", name}});
            const auto configuration = self.Configuration();
            // A creation that cost nothing sends no resource event.
            if (configuration->clan_creation_resource_amount > 0) {
                if (const auto& analytics = self.Use().analytics) {
                    analytics->SendEvent(core::analytics_events::ResourceEvent(
                        core::analytics_events::ResourceEvent::EType::Substraction, "Clan Operations",
                        "Creation", configuration->clan_creation_resource_amount,
                        configuration->clan_creation_resource));
                }
            }
            Answer(onServerReply, clan, E::None);
        },
        fail);
    return true;
}

bool ClanSystem::Find(const std::string& fuzzyName, OnClans onServerReply) {
    // A failed search answers with an empty list and the error, so the callback has to look at the
    // error to tell it from a search without results.
    const auto fail = [onServerReply](ClanSystem& self, E error) {
        self.SendError("CLAN_FIND_FAILED", Severity::Error, "Failed to find clan with error ", error);
        Answer(onServerReply, std::vector<std::shared_ptr<IClan>>{}, error);
    };
    auto call = MakeCall<CallFindClan>(Use().findFactory);
    if (!call) {
        fail(*this, E::ServerUnknownError);
        // The result is true on this path too; the failure reaches the caller through the callback
        // alone.
        return true;
    }
    call->SetFuzzyName(fuzzyName);
    Send(
        call,
        [fuzzyName, onServerReply](ClanSystem& self, CallFindClan& done) {
            self.RefreshWarehouses();
            auto clans = self.RegisteredClans(done.clanIds);
            // The reply is a list of ids, not full details, so the clans are marked partial and
            // GetClan will still fetch them. The loop must come before the list is moved into the
            // answer.
            for (const auto& clan : clans) self.Cache(clan, false);
            self.SendDesign("CLAN_FIND", std::map<std::string, std::string>{{"name", fuzzyName}});
            Answer(onServerReply, std::move(clans), E::None);
        },
        fail);
    return true;
}

bool ClanSystem::FindSuggestions(OnClans onServerReply) {
    const auto fail = [onServerReply](ClanSystem& self, E error) {
        self.SendError("CLAN_FIND_SUGGESTIONS_FAILED", Severity::Error,
                       "Failed to find clan suggestions with error ", error);
        Answer(onServerReply, std::vector<std::shared_ptr<IClan>>{}, error);
    };
    auto call = MakeCall<CallFindClanSuggestions>(Use().suggestionsFactory);
    if (!call) {
        fail(*this, E::ServerUnknownError);
        return true;
    }
    // Works like Find() but has no parameter to set; the server picks the clans.
    Send(
        call,
        [onServerReply](ClanSystem& self, CallFindClanSuggestions& done) {
            self.RefreshWarehouses();
            auto clans = self.RegisteredClans(done.clanIds);
            for (const auto& clan : clans) self.Cache(clan, false);
            self.SendDesign("CLAN_FIND_SUGGESTIONS", std::nullopt);
            Answer(onServerReply, std::move(clans), E::None);
        },
        fail);
    return true;
}

bool ClanSystem::GetClan(const std::string& clanId, OnClan onServerReply) {
    const auto fail = [onServerReply](ClanSystem& self, E error) {
        self.SendError("CLAN_GET_INFO_FAILED", Severity::Error, "Failed to get info of a clan with error ",
                       error);
        Answer(onServerReply, nullptr, error);
    };
    const std::map<std::string, std::string> parameters{{"clanId", clanId}};
    // A valid cached clan is answered at once, so the callback runs before GetClan() returns. The
    // analytics event is sent here as well, which makes the count cover cached answers.
    if (const auto cached = FindClan(clanId); IsCacheValid(cached)) {
        SendDesign("CLAN_GET_INFO", parameters);
        Answer(onServerReply, cached, E::None);
        return true;
    }
    auto call = MakeCall<CallGetClanInfo>(Use().getInfoFactory);
    if (!call) {
        fail(*this, E::ServerUnknownError);
        return true;
    }
    call->SetClanId(clanId);
    Send(
        call,
        [clanId, parameters, onServerReply, fail](ClanSystem& self, CallGetClanInfo&) {
            self.RefreshWarehouses();
            const auto clan = self.FindClan(clanId);
            // The server can report success without the clan ending up registered; that is passed
            // on as a failure, so E::None here comes with a clan.
            if (!clan) return fail(self, E::NoClanFound);
            self.Cache(clan, true);
            self.SendDesign("CLAN_GET_INFO", parameters);
            Answer(onServerReply, clan, E::None);
        },
        fail);
    return true;
}

bool ClanSystem::Join(const std::string& clanId, OnClan onServerReply) {
    const auto fail = [onServerReply](ClanSystem& self, E error) {
        self.SendError("CLAN_JOIN_FAILED", IsPlayerCaused(error) ? Severity::Warning : Severity::Error,
                       "Failed to join a clan with error ", error);
        Answer(onServerReply, nullptr, error);
    };
    // Membership is tested before the wait, so a player who is in a clan gets AlreadyInClan even
    // while a wait is running.
    std::optional<E> refusal;
    if (IsMember())
        refusal = E::AlreadyInClan;
    else if (CalculateRemainigTimeToJoin() > 0)
        refusal = E::ExitDelayNotExpired;
    auto call = refusal ? nullptr : MakeCall<CallJoinClan>(Use().joinFactory);
    if (!call) {
        fail(*this, refusal.value_or(E::ServerUnknownError));
        return false;
    }
    call->SetClanId(clanId);
    Send(
        call,
        [clanId, onServerReply, fail](ClanSystem& self, CallJoinClan&) {
            self.RefreshWarehouses();
            const auto clan = self.FindClan(clanId);
            if (!clan) return fail(self, E::NoClanFound);
            self.Cache(clan, true);
            // Sent after the clan is registered and cached, so a subscriber can already look it
            // up, and before the caller's own callback.
            if (const auto& bus = self.Use().bus) bus->Notify(ClanMemberJoinEvent(clanId));
            self.SendDesign("CLAN_JOIN", std::map<std::string, std::string>{{"clanId", clanId}});
            Answer(onServerReply, clan, E::None);
        },
        fail);
    return true;
}

bool ClanSystem::Leave(const std::string& clanId, OnResult onServerReply) {
    const auto fail = [onServerReply](ClanSystem& self, E error) {
        self.SendError("CLAN_LEAVE_FAILED", Severity::Error, "Failed to leave a clan with error ", error);
        Answer(onServerReply, error);
    };
    auto call = IsMember() ? MakeCall<CallLeaveClan>(Use().leaveFactory) : nullptr;
    if (!call) {
        // A null call has two possible causes, so membership is asked again to tell a player
        // without a clan from a call that could not be made.
        fail(*this, IsMember() ? E::ServerUnknownError : E::NotInClan);
        return false;
    }
    call->SetClanId(clanId);
    Send(
        call,
        [clanId, onServerReply](ClanSystem& self, CallLeaveClan&) {
            self.RefreshWarehouses();
            // Subscribers hear of the departure before the caller's callback runs, as in Join().
            if (const auto& bus = self.Use().bus) bus->Notify(ClanMemberLeaveEvent(clanId));
            self.SendDesign("CLAN_LEAVE", std::map<std::string, std::string>{{"clanId", clanId}});
            Answer(onServerReply, E::None);
        },
        fail);
    return true;
}

bool ClanSystem::KickPlayer(const std::string& clanId, const std::string& userId, OnResult onServerReply) {
    const auto fail = [onServerReply](ClanSystem& self, E error) {
        self.SendError("CLAN_KICK_PLAYER_FAILED",
                       error == E::NotEnoughPermissions ? Severity::Warning : Severity::Error,
                       "Failed to kick player from a clan with error ", error);
        Answer(onServerReply, error);
    };
    // Membership goes first because IsLeader() is also false for a player without a clan, who
    // would otherwise be told NotEnoughPermissions.
    std::optional<E> refusal;
    if (!IsMember())
        refusal = E::NotInClan;
    else if (!IsLeader())
        refusal = E::NotEnoughPermissions;
    auto call = refusal ? nullptr : MakeCall<CallKickPlayerFromClan>(Use().kickFactory);
    if (!call) {
        fail(*this, refusal.value_or(E::ServerUnknownError));
        return false;
    }
    call->SetClanId(clanId);
    call->SetMemberId(userId);
    Send(
        call,
        [clanId, userId, onServerReply](ClanSystem& self, CallKickPlayerFromClan&) {
            self.RefreshWarehouses();
            // The reply counts as fresh full details, so a following GetClan() can be answered
            // from the cache.
            self.Cache(self.FindClan(clanId), true);
            self.SendDesign("CLAN_KICK_PLAYER",
                            std::map<std::string, std::string>{{"clanId", clanId}, {"userId", userId}});
            Answer(onServerReply, E::None);
        },
        fail);
    return true;
}

bool ClanSystem::UpdateDetails(const std::string& description, std::optional<Visuals> visuals,
                               OnClan onServerReply) {
    const auto fail = [onServerReply](ClanSystem& self, E error) {
        self.SendError("CLAN_UPDATE_DETAILS_FAILED", Severity::Error,
                       "Failed to update clan details with error ", error);
        Answer(onServerReply, nullptr, error);
    };
    std::optional<E> refusal;
    if (!IsMember())
        refusal = E::NotInClan;
    else if (!IsLeader())
        refusal = E::NotEnoughPermissions;
    auto call = refusal ? nullptr : MakeCall<CallUpdateClanDetails>(Use().updateFactory);
    if (!call) {
        fail(*this, refusal.value_or(E::ServerUnknownError));
        return false;
    }
    // An empty description means "leave it as it is" and is not sent; UpdateVisuals() relies on
    // this.
    if (!description.empty()) call->SetDescription(description);
    // An empty map is still sent; only an absent one leaves the visuals out.
    if (visuals) call->SetVisuals(std::move(*visuals));
    Send(
        call,
        [onServerReply](ClanSystem& self, CallUpdateClanDetails&) {
            self.RefreshWarehouses();
            // The caller gives no clan id, so the clan is taken from the player's state when the
            // reply arrives. Without one the lookup is skipped and Cache() ignores the null.
            const auto& user = self.Use().user;
            const auto clan = user && user->clanId ? self.FindClan(*user->clanId) : nullptr;
            self.Cache(clan, true);
            self.SendDesign("CLAN_UPDATE_DETAILS", std::nullopt);
            Answer(onServerReply, clan, E::None);
        },
        fail);
    return true;
}

bool ClanSystem::UpdateDescription(const std::string& description, OnClan onServerReply) {
    // No visuals are passed, so the request carries the description alone.
    return UpdateDetails(description, std::nullopt, std::move(onServerReply));
}

bool ClanSystem::UpdateVisuals(const Visuals& visuals, OnClan onServerReply) {
    // The empty description keeps that parameter out of the request, so only the visuals change.
    return UpdateDetails(std::string(), visuals, std::move(onServerReply));
}

}  // namespace framework_extras::clans
