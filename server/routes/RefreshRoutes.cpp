// Refreshes of state this server keeps none of: it ranks no one and runs no fights, so both answer in their
// shape with nothing in them. The echo round trip keeps nothing either.
#include <optional>
#include <string>

#include "data/errors/ErrorCodes.h"
#include "server/routes/Routes.h"

namespace server::routes {

namespace {

using data::errors::ErrorCodes;
using protocol::Reply;

struct EchoRequest {
    std::optional<std::string> voice;

    template <class V>
    void Describe(V& v) {
        v("voice", voice);
    }
};

struct CombatLogRequest {
    std::optional<std::string> id_user;
    std::optional<std::int64_t> time;

    template <class V>
    void Describe(V& v) {
        v("id_user", id_user);
        v("time", time);
    }
};

}  // namespace

Reply UserRefreshRanking(RouteContext&) {
    core::json::Json members = core::json::Json::object();
    members["rankingData"] = core::json::Json{{"rankings", core::json::Json::object()}};
    return Reply::Ok(std::move(members));
}

// Names the user by id, without a session, so the account record that goes back holds the id alone: nothing
// of an account is given to whoever knows its id.
Reply CombatLogRefreshData(RouteContext& context) {
    const auto request = context.Read<CombatLogRequest>();
    const std::string& userId = Required(request.id_user, "id_user");
    if (!request.time) throw BadRequest("missing parameter time");
    if (!context.store.UserExists(userId)) return Reply::Refused(ErrorCodes::UnableToLoadUser);
    core::json::Json members = core::json::Json::object();
    members["player"] = core::json::Json{{"id_user", userId}};
    members["gameData"] = core::json::Json::object();
    return Reply::Ok(std::move(members));
}

Reply Echo(RouteContext& context) {
    const auto request = context.Read<EchoRequest>();
    core::json::Json members = core::json::Json::object();
    members["message"] = Required(request.voice, "voice");
    return Reply::Ok(std::move(members));
}

}  // namespace server::routes
