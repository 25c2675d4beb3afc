#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "core/json/Json.h"
#include "core/json/JsonContext.h"
#include "core/json/JsonReader.h"
#include "server/gamedata/GameDataDocument.h"
#include "server/protocol/Reply.h"
#include "server/settings/ServerSettings.h"
#include "server/storage/ServerStore.h"

namespace server::routes {

// Request parameters of the wrong kind, or a required one missing: answered with BadParameters.
class BadRequest : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What a route works with: the request's parameters, the storage (inside the request's transaction), the
// published document, the settings and the server time.
struct RouteContext {
    const core::json::Json& data;
    storage::ServerStore& store;
    const gamedata::GameDataDocument& document;
    const ServerSettings& settings;
    std::int64_t now = 0;  // Unix seconds
    std::string userId;    // the owner of the request's session, on session-bound routes

    // The parameters read into request record R; members the request lacks keep R's defaults.
    template <class R>
    [[nodiscard]] R Read() const {
        static const core::json::JsonContext context;
        R request;
        try {
            core::json::ReadValue(data, request, context);
        } catch (const core::json::JsonError& e) {
            throw BadRequest(e.what());
        }
        return request;
    }
};

using Handler = protocol::Reply (*)(RouteContext&);

struct Route {
    std::string_view name;  // as the client sends it, without a leading "/"
    bool sessionBound;
    Handler handler;
};

// The route of that name; none for a route the server does not offer.
[[nodiscard]] const Route* FindRoute(std::string_view name);

// A required text parameter; BadRequest when it is missing.
[[nodiscard]] const std::string& Required(const std::optional<std::string>& parameter, const char* name);

}  // namespace server::routes
