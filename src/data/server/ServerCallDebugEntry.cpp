#include "data/server/ServerCallDebugEntry.h"

#include <exception>
#include <utility>

#include "core/json/Json.h"
#include "core/json/JsonScalars.h"
#include "data/server/SessionMask.h"
#include "platform/log/Log.h"

namespace data::server {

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
                              MaskSession(e.what()));
    }
}

}  // namespace data::server
