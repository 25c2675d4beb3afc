/*
 * Flattens each analytics call into one log entry of named text arguments. Numbers pass through
 * the shared ToText helper, while enums and missing values become fixed words, so expectations
 * compare as plain strings. Nothing is validated or filtered here: whatever the caller sends is
 * what the entry is built from.
 */
#include "platform/outside/RecordingProductAnalyticsSdk.h"

#include "platform/log/TextForm.h"

namespace platform::outside {

namespace {

// Gives the enum member's name for the log.
std::string SeverityName(ErrorSeverity severity) {
    switch (severity) {
        case ErrorSeverity::Debug:
            return "Debug";
        case ErrorSeverity::Info:
            return "Info";
        case ErrorSeverity::Warning:
            return "Warning";
        case ErrorSeverity::Error:
            return "Error";
        case ErrorSeverity::Critical:
            return "Critical";
    }
    // A value outside the named members falls through the switch and is logged as an Error.
    return "Error";
}

}  // namespace

void RecordingProductAnalyticsSdk::Initialize() { log.Add("initialize"); }

void RecordingProductAnalyticsSdk::AddDesignEvent(const std::string& eventName, std::optional<float> value) {
    // A missing value is written as "none", which keeps it apart from a real value of 0.
    log.Add("design", {{"name", eventName}, {"value", value ? platform::ToText(*value) : "none"}});
}

void RecordingProductAnalyticsSdk::AddBusinessEvent(const std::string& currency, int amount,
                                                    const std::string& itemType, const std::string& itemId,
                                                    const std::string& cartType, const std::string& receipt,
                                                    const std::string& signature) {
    log.Add("business", {{"currency", currency},
                         {"amount", platform::ToText(amount)},
                         {"itemType", itemType},
                         {"itemId", itemId},
                         {"cartType", cartType},
                         {"receipt", receipt},
                         {"signature", signature}});
}

void RecordingProductAnalyticsSdk::AddResourceEvent(ResourceFlow flow, const std::string& currency,
                                                    float amount, const std::string& itemType,
                                                    const std::string& itemId) {
    // Only Source is tested for; any other flow is logged as "sink". The direction is carried by
    // this word alone, as the amount is passed on with the sign it came with.
    log.Add("resource", {{"flow", flow == ResourceFlow::Source ? "source" : "sink"},
                         {"currency", currency},
                         {"amount", platform::ToText(amount)},
                         {"itemType", itemType},
                         {"itemId", itemId}});
}

void RecordingProductAnalyticsSdk::AddErrorEvent(ErrorSeverity severity, const std::string& message) {
    log.Add("error", {{"severity", SeverityName(severity)}, {"message", message}});
}

}  // namespace platform::outside
