/*
 * Answers the account requests: registration, login, game-data refresh, push token, attribution id
 * and platform links. A handler with input reads it into a struct of optional fields and takes the
 * mandatory ones through Required. Registration and login both end in LoginReply, which issues a
 * session and collects the user's data from the store. The later account handlers work on
 * context.userId, and a user id sent in the request must equal it.
 */
#include <optional>
#include <string>

#include "data/errors/ErrorCodes.h"
#include "server/protocol/LoginReplyRecord.h"
#include "server/protocol/RecordJson.h"
#include "server/routes/Accounts.h"
#include "server/routes/Cards.h"
#include "server/routes/QuestGroups.h"
#include "server/routes/Routes.h"

namespace server::routes {

namespace {

using data::errors::ErrorCodes;
using protocol::Reply;

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// The optional fields let a handler tell an absent member from an empty one. The strings in
// Describe are the JSON member names, so changing one changes what clients must send.
struct RegisterRequest {
    std::optional<std::string> device;
    std::optional<std::string> socialNetworkId;
    std::optional<std::string> socialNetwork;

    template <class V>
    void Describe(V& v) {
        v("device", device);
        v("socialNetworkId", socialNetworkId);
        v("socialNetwork", socialNetwork);
    }
};

struct LoginRequest {
    std::optional<std::string> id_user;

    template <class V>
    void Describe(V& v) {
        v("id_user", id_user);
    }
};

struct UpdateTokenRequest {
    std::optional<std::string> id_user;
    std::optional<std::string> session;
    std::optional<std::string> language;
    std::optional<std::string> token;

    template <class V>
    void Describe(V& v) {
        v("id_user", id_user);
        v("session", session);
        v("language", language);
        v("token", token);
    }
};

struct ResolveAttributionRequest {
    std::optional<std::string> appsflyer_id;

    template <class V>
    void Describe(V& v) {
        v("appsflyer_id", appsflyer_id);
    }
};

struct CheckLinkRequest {
    std::optional<std::string> id;

    template <class V>
    void Describe(V& v) {
        v("id", id);
    }
};

struct UpdateLinkRequest {
    std::optional<std::string> id;
    std::optional<std::string> idUser;
    std::optional<std::string> socialNetwork;
    std::optional<std::string> realName;
    std::optional<std::string> email;
    std::optional<std::string> extra;
    // Stays false unless the request sets it, so a link held by another user is not moved by
    // default.
    bool forceOverride = false;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("idUser", idUser);
        v("socialNetwork", socialNetwork);
        v("realName", realName);
        v("email", email);
        v("extra", extra);
        v("forceOverride", forceOverride);
    }
};

// The user must already be stored, because BuildPlayer throws when it finds no row. The plain
// session token leaves the server in this reply; the store receives its hash.
Reply LoginReply(RouteContext& context, const std::string& userId, std::optional<bool> firstSessionOfDay) {
    protocol::LoginReplyRecord reply;
    reply.session = IssueSession(context, userId);
    reply.time_reference = context.now;
    reply.player = BuildPlayer(context, userId);
    reply.gameDataBundle = {context.document.BundleName(), context.document.Md5()};
    // An empty value, as registration passes, drops the member from the JSON, because the record
    // describes it with SkipNull.
    reply.first_session_of_day = firstSessionOfDay;
    // These three calls fill the same dynamicData object, so their member names must not clash.
    WriteQuestGroups(context, userId, reply.dynamicData);
    WriteCards(context, userId, reply.dynamicData);
    WriteProgress(context, userId, reply.dynamicData);
    return Reply::Ok(protocol::ToJson(reply));
}

}  // namespace

// Writes the user row first, then the starting resources, quest groups and link, and builds the
// reply last, since LoginReply reads the account back from the store.
Reply UserRegister(RouteContext& context) {
    const auto request = context.Read<RegisterRequest>();
    storage::UserRow user;
    user.id = NewUserId(context.store);
    user.device = request.device.value_or("");
    user.created = context.now;
    context.store.CreateUser(user);
    for (const auto& [resource, definition] : context.document.Tables().resources) {
        // A negative initial amount in the document is stored as 0.
        context.store.SetResource(user.id, resource, std::max(definition.initial, 0));
    }
    SeedQuestGroups(context, user.id);
    // A platform account already linked to someone else stays theirs.
    const std::string network = request.socialNetwork.value_or("");
    const std::string platformId = request.socialNetworkId.value_or("");
    // A link needs both the network and the platform id; when either is absent or empty, or the
    // pair is already linked, registration still succeeds, just without a new link.
    if (!network.empty() && !platformId.empty() && !context.store.FindLink(network, platformId)) {
        context.store.PutLink(storage::LinkRow{network, platformId, user.id, "", "", ""});
    }
    return LoginReply(context, user.id, std::nullopt);
}

Reply UserLogin(RouteContext& context) {
    const auto request = context.Read<LoginRequest>();
    const auto user = context.store.FindUser(Required(request.id_user, "id_user"));
    if (!user) return Reply::Refused(ErrorCodes::UnableToLoadUser);
    // Integer division turns Unix seconds into UTC day numbers. A last login at 86399 is day 0 and
    // a login at 86400 is day 1, so the flag is true although one second has passed; a further
    // login within the same day gives false.
    const bool firstSessionOfDay = user->lastLogin / kSecondsPerDay < context.now / kSecondsPerDay;
    return LoginReply(context, user->id, firstSessionOfDay);
}

// Reads no request fields and no user data; the reply depends on the loaded document alone.
Reply GameDataRefresh(RouteContext& context) {
    core::json::Json members = core::json::Json::object();
    members["gameData"] = context.document.GameData();
    return Reply::Ok(std::move(members));
}

// The id in the request must match the user the context was set up for, otherwise nothing is
// stored. A missing language is passed on as empty text.
Reply UserUpdateToken(RouteContext& context) {
    const auto request = context.Read<UpdateTokenRequest>();
    if (Required(request.id_user, "id_user") != context.userId)
        return Reply::Refused(ErrorCodes::BadParameters);
    context.store.SetPushToken(context.userId, Required(request.token, "token"),
                               request.language.value_or(""));
    core::json::Json members = core::json::Json::object();
    // The client's own session text is echoed; no new session is issued here.
    members["session"] = request.session.value_or("");
    return Reply::Ok(std::move(members));
}

Reply UserResolveAttribution(RouteContext& context) {
    const auto request = context.Read<ResolveAttributionRequest>();
    // An absent or empty id leaves the stored one as it is, and the request still succeeds.
    if (request.appsflyer_id && !request.appsflyer_id->empty()) {
        context.store.SetAttributionId(context.userId, *request.appsflyer_id);
    }
    core::json::Json members = core::json::Json::object();
    // Built after the store call above, so the player record is read with the new id in place.
    members["player"] = PlayerJson(context, context.userId);
    members["dynamicData"] = core::json::Json::object();
    return Reply::Ok(std::move(members));
}

// Searches by platform id alone, without the network. No link and a link owned by another user
// give different error codes, so the client can tell a free account from a taken one.
Reply UserCheckLink(RouteContext& context) {
    const auto request = context.Read<CheckLinkRequest>();
    const auto link = context.store.FindLinkById(Required(request.id, "id"));
    if (!link) return Reply::Refused(ErrorCodes::SocialNetworkLinkDoesNotExist);
    if (link->userId != context.userId) return Reply::Refused(ErrorCodes::SocialNetworkLinkAlreadyExists);
    core::json::Json members = core::json::Json::object();
    members["player"] = PlayerJson(context, context.userId);
    members["playerLevel"] = 0;
    return Reply::Ok(std::move(members));
}

Reply UserUpdateLink(RouteContext& context) {
    const auto request = context.Read<UpdateLinkRequest>();
    const std::string& platformId = Required(request.id, "id");
    const std::string& network = Required(request.socialNetwork, "socialNetwork");
    if (Required(request.idUser, "idUser") != context.userId || platformId.empty() || network.empty()) {
        return Reply::Refused(ErrorCodes::BadParameters);
    }
    // A link the user already holds passes this test and is written again, which is how its name,
    // email and extra data get updated. Another user's link passes only with forceOverride.
    const auto existing = context.store.FindLink(network, platformId);
    if (existing && existing->userId != context.userId && !request.forceOverride) {
        return Reply::Refused(ErrorCodes::SocialNetworkLinkAlreadyExists);
    }
    // Details missing from the request are written as empty strings, not carried over from the
    // existing link.
    context.store.PutLink(storage::LinkRow{network, platformId, context.userId, request.realName.value_or(""),
                                           request.email.value_or(""), request.extra.value_or("")});
    core::json::Json members = core::json::Json::object();
    members["player"] = PlayerJson(context, context.userId);
    return Reply::Ok(std::move(members));
}

}  // namespace server::routes
