#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/account/LivePlayer.h"
#include "data/gamedata/LiveDynamicData.h"
#include "data/server/CallRoute.h"
#include "data/server/CallSessionBinded.h"
#include "data/server/CallWithReply.h"

namespace framework_extras::clans {

// Reply part of the clan searches: the ids of the clans found.
struct ClanIdsReply {
    std::vector<std::string> clanIds;

    template <class V>
    void Describe(V& v) {
        v("clanIds", clanIds);
    }
};

// A clan call: the session of the moment it is sent, and a reply that updates the live player state in
// place, and whatever else its route answers with (`Reply`). The setters of every clan parameter live here
// once; each route makes public the ones its request names. The clan system makes these through their own
// factories, not through the call registry.
template <class Derived, data::server::CallRoute Route, class... Reply>
class ClanCall : public data::server::CallAt<Derived, Route, data::server::CallSessionBinded,
                                             data::gamedata::LiveDynamicData, Reply...> {
  public:
    using Visuals = std::map<std::string, std::string>;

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
class CallCreateClan : public ClanCall<CallCreateClan, "Clan/CreateClan", data::account::LivePlayer> {
  public:
    using ClanCall::SetClanId;
    using ClanCall::SetDescriptionOrNull;
    using ClanCall::SetName;
    using ClanCall::SetVisualsOrNull;
};

// Clans whose name resembles the given text.
class CallFindClan : public ClanCall<CallFindClan, "Clan/FindClan", ClanIdsReply> {
  public:
    using ClanCall::SetFuzzyName;
};

// Clans the server suggests to the player.
class CallFindClanSuggestions
    : public ClanCall<CallFindClanSuggestions, "Clan/FindSuggestions", ClanIdsReply> {};

// One clan's full details.
class CallGetClanInfo : public ClanCall<CallGetClanInfo, "Clan/GetClanInfo"> {
  public:
    using ClanCall::SetClanId;
};

class CallJoinClan : public ClanCall<CallJoinClan, "Clan/JoinClan", data::account::LivePlayer> {
  public:
    using ClanCall::SetClanId;
};

// Expels a member; the leader's right.
class CallKickPlayerFromClan : public ClanCall<CallKickPlayerFromClan, "Clan/KickPlayer"> {
  public:
    using ClanCall::SetClanId;
    using ClanCall::SetMemberId;
};

class CallLeaveClan : public ClanCall<CallLeaveClan, "Clan/LeaveClan", data::account::LivePlayer> {
  public:
    using ClanCall::SetClanId;
};

// Changes the player's clan's description and visual elements; each is sent only when set.
class CallUpdateClanDetails : public ClanCall<CallUpdateClanDetails, "Clan/UpdateClanVisuals"> {
  public:
    using ClanCall::SetDescription;
    using ClanCall::SetVisuals;
};

}  // namespace framework_extras::clans

SALON_CALL_REPLY_IN_OWN_UNIT(framework_extras::clans::CallCreateClan);
SALON_CALL_REPLY_IN_OWN_UNIT(framework_extras::clans::CallFindClan);
SALON_CALL_REPLY_IN_OWN_UNIT(framework_extras::clans::CallFindClanSuggestions);
SALON_CALL_REPLY_IN_OWN_UNIT(framework_extras::clans::CallGetClanInfo);
SALON_CALL_REPLY_IN_OWN_UNIT(framework_extras::clans::CallJoinClan);
SALON_CALL_REPLY_IN_OWN_UNIT(framework_extras::clans::CallKickPlayerFromClan);
SALON_CALL_REPLY_IN_OWN_UNIT(framework_extras::clans::CallLeaveClan);
SALON_CALL_REPLY_IN_OWN_UNIT(framework_extras::clans::CallUpdateClanDetails);
