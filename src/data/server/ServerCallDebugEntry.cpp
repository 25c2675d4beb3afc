#include "data/server/ServerCallDebugEntry.h"

#include <exception>
#include <utility>

#include "core/json/Json.h"
#include "core/json/JsonScalars.h"
#include "data/server/SessionMask.h"
#include "platform/log/Log.h"

namespace data::server {
namespace {

// The parser quotes the input it stopped at ("; last read: '...'"), which may be a piece of the session.
std::string WithoutQuotedInput(std::string message) {
    const auto start = message.find("; last read: '");
    if (start == std::string::npos) return message;
    const auto expected = message.rfind("'; expected");
    const std::string rest = expected != std::string::npos && expected > start ? message.substr(expected + 1) : "";
    return message.substr(0, start) + rest;
}

}  // namespace

void ServerCallDebugEntry::set_response(std::string value) {
    response_ = std::move(value);
    try {
        const auto document = core::json::Json::parse(response_);
        if (!document.is_object()) return;
        if (const auto it = document.find("result"); it != document.end()) {
            resultCode = core::json::ReadInteger<int>(*it);
        }
        if (const auto it = document.find("errorCode"); it != document.end()) {
            errorCode = core::json::ReadInteger<int>(*it);
        }
    } catch (const std::exception& e) {
        platform::Log::Warning("Unable to deserialize server reply:\n" + MaskSession(response_) + "\nException: " +
                              MaskSession(WithoutQuotedInput(e.what())));
    }
}

}  // namespace data::server
