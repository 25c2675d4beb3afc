#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/account/UserModel.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallCreator.h"
#include "data/server/CallRoute.h"
#include "data/server/CallSessionBinded.h"
#include "data/server/CallWithReply.h"
#include "data/server/LiveModel.h"

namespace framework_extras::clans {

// What a clan reply carries besides the player state.
enum class ClanReply { State, StateAndPlayer, StateAndClanIds };

// A clan call: the session of the moment it is sent, and a reply that updates the live player state (and,
// where the route answers with it, the account record) in place. The setters of every clan parameter live
// here once; each route makes public the ones its request names. The clan system makes these through
// their own factories, not through the call registry.
template <class Derived, data::server::CallRoute Route, ClanReply Reply>
class ClanCall : public data::server::CallWithReply<Derived, data::server::CallSessionBinded> {
  public:
    using Visuals = std::map<std::string, std::string>;

    data::server::LiveModel<data::gamedata::IGameDynamicModel> dynamicData;
    data::server::LiveModel<data::account::UserModel> player;
    std::vector<std::string> clanIds;

    void Inject(platform::DiContainer& container) {
        data::server::CallSessionBinded::Inject(container);
        dynamicData.Resolve(container);
        if constexpr (Reply == ClanReply::StateAndPlayer) player.Resolve(container);
    }
    void OnInjected() { this->set_command(Route.c_str()); }

    template <class V>
    void Describe(V& v) {
        data::server::CallBase::Describe(v);
        v("dynamicData", dynamicData);
        if constexpr (Reply == ClanReply::StateAndPlayer) v("player", player);
        if constexpr (Reply == ClanReply::StateAndClanIds) v("clanIds", clanIds);
    }

    class Factory : public data::server::CallCreator<Derived> {
      public:
        [[nodiscard]] std::shared_ptr<Derived> Create() {
            return std::static_pointer_cast<Derived>(this->CreateCall());
        }
    };

  protected:
    void SetClanId(std::string value) { this->InsertParameter("clanId", std::move(value)); }
    void SetName(std::string value) { this->InsertParameter("name", std::move(value)); }
    void SetFuzzyName(std::string value) { this->InsertParameter("fuzzyName", std::move(value)); }
    void SetMemberId(std::string value) { this->InsertParameter("memberId", std::move(value)); }
    // None is sent as null.
    void SetDescriptionOrNull(std::optional<std::string> value) {
        if (value)
            this->InsertParameter("description", std::move(*value));
        else
            this->template InsertParameter<std::nullptr_t>("description", nullptr);
    }
    void SetVisualsOrNull(std::optional<Visuals> value) {
        if (value)
            this->template InsertParameter<Visuals>("visuals", std::move(*value));
        else
            this->template InsertParameter<std::nullptr_t>("visuals", nullptr);
    }
    void SetDescription(std::string value) { this->InsertParameter("description", std::move(value)); }
    void SetVisuals(Visuals value) { this->template InsertParameter<Visuals>("visuals", std::move(value)); }
};

// Creates a clan under an id the client chose.
class CallCreateClan : public ClanCall<CallCreateClan, "Clan/CreateClan", ClanReply::StateAndPlayer> {
  public:
    using ClanCall::SetClanId;
    using ClanCall::SetDescriptionOrNull;
    using ClanCall::SetName;
    using ClanCall::SetVisualsOrNull;
};

// Clans whose name resembles the given text.
class CallFindClan : public ClanCall<CallFindClan, "Clan/FindClan", ClanReply::StateAndClanIds> {
  public:
    using ClanCall::SetFuzzyName;
};

// Clans the server suggests to the player.
class CallFindClanSuggestions
    : public ClanCall<CallFindClanSuggestions, "Clan/FindSuggestions", ClanReply::StateAndClanIds> {};

// One clan's full details.
class CallGetClanInfo : public ClanCall<CallGetClanInfo, "Clan/GetClanInfo", ClanReply::State> {
  public:
    using ClanCall::SetClanId;
};

class CallJoinClan : public ClanCall<CallJoinClan, "Clan/JoinClan", ClanReply::StateAndPlayer> {
  public:
    using ClanCall::SetClanId;
};

// Expels a member; the leader's right.
class CallKickPlayerFromClan : public ClanCall<CallKickPlayerFromClan, "Clan/KickPlayer", ClanReply::State> {
  public:
    using ClanCall::SetClanId;
    using ClanCall::SetMemberId;
};

class CallLeaveClan : public ClanCall<CallLeaveClan, "Clan/LeaveClan", ClanReply::StateAndPlayer> {
  public:
    using ClanCall::SetClanId;
};

// Changes the player's clan's description and visual elements; each is sent only when set.
class CallUpdateClanDetails
    : public ClanCall<CallUpdateClanDetails, "Clan/UpdateClanVisuals", ClanReply::State> {
  public:
    using ClanCall::SetDescription;
    using ClanCall::SetVisuals;
};

}  // namespace framework_extras::clans
