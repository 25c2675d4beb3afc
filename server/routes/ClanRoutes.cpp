// Clans: one row per clan and one membership per user, shared by every user of the server, so a clan one
// user creates is found and joined by another.
#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/errors/ErrorCodes.h"
#include "server/routes/Accounts.h"
#include "server/routes/Routes.h"

namespace server::routes {

namespace {

using core::json::Json;
using data::errors::ErrorCodes;
using protocol::Reply;
using Visuals = std::map<std::string, std::string>;

// Checked when a user joins and when clans are suggested, and sent to the client with each clan.
constexpr int kMaxMembers = 50;
// Counted in bytes, so a UTF-8 letter that takes two bytes uses up two of the 32.
constexpr std::size_t kMaxNameLength = 32;
constexpr std::int64_t kListed = 20;  // clans a search gives at most

// One shape serves all clan routes that read a request. Each route demands the members it needs
// with Required and leaves the others optional.
struct ClanRequest {
    std::optional<std::string> clanId;
    std::optional<std::string> name;
    std::optional<std::string> fuzzyName;
    std::optional<std::string> memberId;
    std::optional<std::string> description;
    std::optional<Visuals> visuals;

    template <class V>
    void Describe(V& v) {
        v("clanId", clanId);
        v("name", name);
        v("fuzzyName", fuzzyName);
        v("memberId", memberId);
        v("description", description);
        v("visuals", visuals);
    }
};

struct ClanDetails {
    std::string description;
    Visuals visuals;
};

// Unpacks the JSON text in the clan row's details. A missing description reads as empty, and
// visuals that are not strings are dropped.
ClanDetails Details(const storage::ClanRow& clan) {
    const Json json = Json::parse(clan.details);
    ClanDetails details{json.value("description", ""), {}};
    if (const auto visuals = json.find("visuals"); visuals != json.end() && visuals->is_object()) {
        for (const auto& [key, value] : visuals->items()) {
            if (value.is_string()) details.visuals[key] = value.get<std::string>();
        }
    }
    return details;
}

// The counterpart of Details: both must use the same member names, or stored descriptions and
// visuals are no longer found.
std::string DetailsText(const ClanDetails& details) {
    return Json{{"description", details.description}, {"visuals", details.visuals}}.dump();
}

// The clan as the client's clan record reads it; members are named by their user id.
Json ClanJson(RouteContext& context, const storage::ClanRow& clan) {
    const ClanDetails details = Details(clan);
    Json members = Json::object();
    const auto ids = context.store.Templates().ClanMembers(clan.id);
    // Only the id is real here: it doubles as the nick, while elo and level are fixed at 0.
    for (const auto& id : ids) members[id] = Json{{"Id", id}, {"nick", id}, {"elo", 0}, {"level", 0}};
    return Json{{"id", clan.id},
                {"name", clan.name},
                {"description", details.description},
                {"leaderId", clan.leaderId},
                {"members", std::move(members)},
                {"visuals", details.visuals},
                {"score", 0},
                {"maxMembers", kMaxMembers},
                {"countryCode", ""},
                {"membersCount", static_cast<int>(ids.size())}};
}

// The player state's "clans" with the given clans.
Json ClansState(RouteContext& context, const std::vector<storage::ClanRow>& clans) {
    Json table = Json::object();
    for (const auto& clan : clans) table[clan.id] = ClanJson(context, clan);
    return Json{{"clans", std::move(table)}};
}

// The account record with the user's clan; an empty id when the user has none.
Json PlayerWithClan(RouteContext& context) {
    Json player = PlayerJson(context, context.userId);
    const auto clanId = context.store.Templates().ClanOf(context.userId);
    // A membership whose clan row is not found is treated like no clan, so all three members below
    // are still written, with empty values.
    const auto clan = clanId ? context.store.Templates().FindClan(*clanId) : std::nullopt;
    player["clanId"] = clan ? clan->id : "";
    player["clanName"] = clan ? clan->name : "";
    player["clanVisuals"] = clan ? Details(*clan).visuals : Visuals();
    return player;
}

// Member lists and the user's own clan are read from the store here, so routes change the store
// before they call this. The clan rows are used as passed, so a route that edits one has to pass
// the edited copy.
Reply Answer(RouteContext& context, const std::vector<storage::ClanRow>& clans, bool withPlayer) {
    Json members = Json::object();
    members["dynamicData"] = ClansState(context, clans);
    if (withPlayer) members["player"] = PlayerWithClan(context);
    return Reply::Ok(std::move(members));
}

// Lets ClanLeave answer with an empty clan table once the clan has ended.
std::vector<storage::ClanRow> Only(const std::optional<storage::ClanRow>& clan) {
    return clan ? std::vector<storage::ClanRow>{*clan} : std::vector<storage::ClanRow>{};
}

bool ValidName(const std::string& name) {
    // An empty name counts as blank too, because all_of is true for an empty range. The unsigned
    // char parameter matters: isspace is undefined for negative char values, which bytes above 127
    // can be.
    const bool blank = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); });
    return !blank && name.size() <= kMaxNameLength;
}

Reply Listed(RouteContext& context, std::vector<storage::ClanRow> clans) {
    // The ids go in an array beside the clan table, which is keyed by id, so the order of the
    // search result is kept for the client.
    Json ids = Json::array();
    for (const auto& clan : clans) ids.push_back(clan.id);
    auto reply = Answer(context, clans, false);
    reply.members["clanIds"] = std::move(ids);
    return reply;
}

}  // namespace

Reply ClanCreate(RouteContext& context) {
    const auto request = context.Read<ClanRequest>();
    const std::string& clanId = Required(request.clanId, "clanId");
    const std::string& name = Required(request.name, "name");
    auto& clans = context.store.Templates();
    // A user has at most one clan, so both creating and joining refuse a user who already has one.
    if (clans.ClanOf(context.userId)) return Reply::Refused(ErrorCodes::ClanUserAlreadyBelongsToAClan);
    if (!ValidName(name)) return Reply::Refused(ErrorCodes::ClanCreateInvalidName);
    if (clans.ClanNameUsed(name)) return Reply::Refused(ErrorCodes::ClanCreateNameAlreadyUsed);
    // The client chooses the id. PutClan also stores changes to existing clans, so a taken id has
    // to be refused before it is called.
    if (clanId.empty() || clans.FindClan(clanId)) return Reply::Refused(ErrorCodes::BadParameters);
    const storage::ClanRow clan{
        clanId, name, context.userId,
        DetailsText({request.description.value_or(""), request.visuals.value_or(Visuals())}), context.now};
    clans.PutClan(clan);
    // Leadership and membership are stored apart: without this the creator would lead a clan that
    // has no members and would not be found by ClanOf.
    clans.AddClanMember(clanId, context.userId, context.now);
    return Answer(context, {clan}, true);
}

// Unlike the suggestions, the result is not filtered here, so full clans and the user's own can be
// listed.
Reply ClanFind(RouteContext& context) {
    const auto request = context.Read<ClanRequest>();
    return Listed(context,
                  context.store.Templates().FindClans(Required(request.fuzzyName, "fuzzyName"), kListed));
}

// Clans with room that the user is not in, oldest first.
Reply ClanFindSuggestions(RouteContext& context) {
    auto& clans = context.store.Templates();
    const auto own = clans.ClanOf(context.userId);
    std::vector<storage::ClanRow> suggested;
    // The limit is applied in this loop rather than by the query, since a clan skipped as full or
    // as the user's own must not use up one of the 20 places.
    for (auto& clan : clans.FindClans("", -1)) {
        if (static_cast<std::int64_t>(suggested.size()) == kListed) break;
        if (own && *own == clan.id) continue;
        if (clans.ClanMembers(clan.id).size() < static_cast<std::size_t>(kMaxMembers))
            suggested.push_back(std::move(clan));
    }
    return Listed(context, std::move(suggested));
}

Reply ClanGetInfo(RouteContext& context) {
    const auto request = context.Read<ClanRequest>();
    const auto clan = context.store.Templates().FindClan(Required(request.clanId, "clanId"));
    if (!clan) return Reply::Refused(ErrorCodes::ClanDoesNotExists);
    return Answer(context, {*clan}, false);
}

Reply ClanJoin(RouteContext& context) {
    const auto request = context.Read<ClanRequest>();
    auto& clans = context.store.Templates();
    const auto clan = clans.FindClan(Required(request.clanId, "clanId"));
    if (!clan) return Reply::Refused(ErrorCodes::ClanDoesNotExists);
    if (clans.ClanOf(context.userId)) return Reply::Refused(ErrorCodes::ClanUserAlreadyBelongsToAClan);
    // With 49 members the user gets in as the 50th; with 50 the clan is full.
    if (clans.ClanMembers(clan->id).size() >= static_cast<std::size_t>(kMaxMembers))
        return Reply::Refused(ErrorCodes::ClanJoinMemberLimitReached);
    // Joining adds a membership and leaves the clan row alone, so the row loaded above is still
    // right for the answer.
    clans.AddClanMember(clan->id, context.userId, context.now);
    return Answer(context, {*clan}, true);
}

// The leader expels another member.
Reply ClanKickPlayer(RouteContext& context) {
    const auto request = context.Read<ClanRequest>();
    const std::string& memberId = Required(request.memberId, "memberId");
    auto& clans = context.store.Templates();
    const auto clan = clans.FindClan(Required(request.clanId, "clanId"));
    if (!clan) return Reply::Refused(ErrorCodes::ClanDoesNotExists);
    if (clan->leaderId != context.userId) return Reply::Refused(ErrorCodes::ClanNotEnoughtPermissions);
    const auto memberClan = clans.ClanOf(memberId);
    // The leader cannot expel themselves, which would leave the clan led by a non-member;
    // ClanLeave hands the lead on instead. RemoveClanMember takes only a user id, so membership of
    // this very clan has to be proved first.
    if (memberId == context.userId || !memberClan || *memberClan != clan->id)
        return Reply::Refused(ErrorCodes::ClanNotInClan);
    clans.RemoveClanMember(memberId);
    return Answer(context, {*clan}, false);
}

// The user leaves; a leaving leader hands the clan to its oldest remaining member, and the last member's
// leaving ends the clan.
Reply ClanLeave(RouteContext& context) {
    const auto request = context.Read<ClanRequest>();
    const std::string& clanId = Required(request.clanId, "clanId");
    auto& clans = context.store.Templates();
    const auto own = clans.ClanOf(context.userId);
    if (!own || *own != clanId) return Reply::Refused(ErrorCodes::ClanNotInClan);
    auto clan = clans.FindClan(clanId);
    // The user is removed before the remaining members are read; otherwise the list would never be
    // empty and a leaving leader could be picked as their own successor.
    clans.RemoveClanMember(context.userId);
    const auto remaining = clans.ClanMembers(clanId);
    if (remaining.empty()) {
        clans.DeleteClan(clanId);
        // Drops the loaded copy as well, so the answer does not show a clan that was just deleted.
        clan.reset();
    } else if (clan && clan->leaderId == context.userId) {
        // Takes the first id as the oldest member, so this relies on the order in which
        // ClanMembers lists them.
        clan->leaderId = remaining.front();
        clans.PutClan(*clan);
    }
    return Answer(context, Only(clan), true);
}

// The leader changes the clan's description and visual elements; each only when sent.
Reply ClanUpdateVisuals(RouteContext& context) {
    const auto request = context.Read<ClanRequest>();
    auto& clans = context.store.Templates();
    // The clan comes from the user's membership; a clanId in the request is ignored.
    const auto own = clans.ClanOf(context.userId);
    auto clan = own ? clans.FindClan(*own) : std::nullopt;
    if (!clan) return Reply::Refused(ErrorCodes::ClanNotInClan);
    if (clan->leaderId != context.userId) return Reply::Refused(ErrorCodes::ClanNotEnoughtPermissions);
    // Description and visuals share one stored text, so both are read, changed where sent and
    // written back together. Building the text from the request alone would wipe the part that was
    // not sent.
    ClanDetails details = Details(*clan);
    if (request.description) details.description = *request.description;
    // The map is replaced, not merged: with a and b stored, sending only a removes b.
    if (request.visuals) details.visuals = *request.visuals;
    clan->details = DetailsText(details);
    clans.PutClan(*clan);
    return Answer(context, {*clan}, false);
}

}  // namespace server::routes
