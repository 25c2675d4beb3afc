/*
 * Builds the three kinds of answer and turns one into JSON text, with the result and error code
 * beside the route's members.
 */
#include "server/protocol/Reply.h"

#include <utility>

namespace server::protocol {

using data::errors::ErrorCodes;

Reply Reply::Ok(core::json::Json members) {
    return Reply{ErrorCodes::ResultOK, ErrorCodes::None, std::move(members)};
}

Reply Reply::Refused(int errorCode) {
    return Reply{ErrorCodes::ResultCallError, errorCode, core::json::Json::object()};
}

Reply Reply::Fatal(int errorCode) {
    return Reply{ErrorCodes::ResultFatalError, errorCode, core::json::Json::object()};
}

std::string Reply::Text() const {
    core::json::Json out = core::json::Json::object();
    out["result"] = result;
    out["errorCode"] = errorCode;
    for (const auto& [key, value] : members.items()) {
        // A member named like one of the two codes is skipped, so a route cannot overwrite the
        // values set above.
        if (key != "result" && key != "errorCode") out[key] = value;
    }
    return out.dump();
}

}  // namespace server::protocol
