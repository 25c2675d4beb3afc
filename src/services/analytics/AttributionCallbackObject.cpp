/*
 * Writes each attribution callback to the log, and checks that the success payloads parse as a
 * JSON object.
 */
#include "services/analytics/AttributionCallbackObject.h"

#include "platform/json/JsonDocument.h"
#include "platform/log/Log.h"

namespace services::analytics {

namespace {

void LogCallback(const char* name, const std::string& payload) {
    platform::Log::Info(std::string("#Attribution# ") + name + ": " + payload);
}

// The payload is read as a key-value table and dropped; a payload that is not one is only logged.
void ReadTable(const char* name, const std::string& payload) {
    // The false argument turns parse exceptions off: malformed text gives a discarded value, which
    // is not an object. A valid list such as [1,2] is reported the same way.
    const auto table = nlohmann::json::parse(payload, nullptr, false);
    if (!table.is_object()) LogCallback(name, "payload is not a key-value table");
}

}  // namespace

void AttributionCallbackObject::onConversionDataSuccess(const std::string& conversionData) {
    // The raw payload is logged before the check, because the message from ReadTable does not
    // repeat it.
    LogCallback("onConversionDataSuccess", conversionData);
    ReadTable("onConversionDataSuccess", conversionData);
}

void AttributionCallbackObject::onConversionDataFail(const std::string& error) {
    LogCallback("onConversionDataFail", error);
}

void AttributionCallbackObject::onAppOpenAttribution(const std::string& attributionData) {
    LogCallback("onAppOpenAttribution", attributionData);
    ReadTable("onAppOpenAttribution", attributionData);
}

void AttributionCallbackObject::onAppOpenAttributionFailure(const std::string& error) {
    LogCallback("onAppOpenAttributionFailure", error);
}

}  // namespace services::analytics
