#pragma once

#include <string>

#include "core/json/Json.h"
#include "data/errors/ErrorCodes.h"

namespace server::protocol {

// One answer of the game server: "result" and "errorCode" first, then the route's own members.
struct Reply {
    int result = data::errors::ErrorCodes::ResultOK;
    int errorCode = data::errors::ErrorCodes::None;
    core::json::Json members = core::json::Json::object();

    [[nodiscard]] static Reply Ok(core::json::Json members = core::json::Json::object());
    // The request reached its route and the route turned it down.
    [[nodiscard]] static Reply Refused(int errorCode);
    // The request was turned down before any route saw it.
    [[nodiscard]] static Reply Fatal(int errorCode);

    [[nodiscard]] bool Succeeded() const { return result == data::errors::ErrorCodes::ResultOK; }
    [[nodiscard]] std::string Text() const;
};

}  // namespace server::protocol
