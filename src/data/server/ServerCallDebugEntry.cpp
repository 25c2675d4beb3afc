/*
 * Keeps a reply's text and picks two status codes out of it, logging parse problems with session
 * values masked.
 */
#include "data/server/ServerCallDebugEntry.h"

#include <exception>
#include <utility>

#include "core/json/Json.h"
#include "core/json/JsonScalars.h"
#include "data/server/SessionMask.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"

namespace data::server {

void ServerCallDebugEntry::set_response(std::string value) {
    response_ = std::move(value);
    const auto warn = [this](const std::string& problem) {
        platform::Log::Warning("Unable to deserialize server reply:\n" + MaskSession(response_) +
                               "\nException: " + MaskSession(problem));
    };
    std::string error;
    const auto document = platform::JsonText::Parse(response_, &error);
    if (!document) {
        warn(error);
        return;
    }
    // Valid JSON that is not an object, such as [1], leaves both codes alone without a warning.
    if (!document->is_object()) return;
    try {
        // An absent member keeps the earlier code. Both reads share one try, so a "result" that
        // cannot be read also skips "errorCode".
        if (const auto it = document->find("result"); it != document->end()) {
            resultCode = core::json::ReadInteger<int>(*it);
        }
        if (const auto it = document->find("errorCode"); it != document->end()) {
            errorCode = core::json::ReadInteger<int>(*it);
        }
    } catch (const std::exception& e) {
        warn(e.what());
    }
}

}  // namespace data::server
