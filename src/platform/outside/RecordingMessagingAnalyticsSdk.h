/*
 * Records analytics events and consent settings as text arguments in one log. Both LogEvent
 * overloads use the same entry name, so an event without parameters looks like one with an empty
 * parameter list. Setting failLogging makes both throw instead, which lets a caller's error
 * handling be exercised.
 */
#pragma once

#include <stdexcept>

#include "platform/outside/IMessagingAnalyticsSdk.h"
#include "platform/outside/SdkCallLog.h"

namespace platform::outside {

// Stand-in for the messaging platform's analytics: records every call; throws on LogEvent when told to.
class RecordingMessagingAnalyticsSdk final : public IMessagingAnalyticsSdk {
  public:
    void LogEvent(const std::string& name) override {
        // Throws before the log is touched, so a failed event leaves no entry. SetConsent does not
        // look at this flag.
        if (failLogging) throw std::runtime_error("messaging analytics unavailable");
        log.Add("event", {{"name", name}});
    }
    void LogEvent(const std::string& name,
                  const std::vector<std::pair<std::string, SdkValue>>& parameters) override {
        if (failLogging) throw std::runtime_error("messaging analytics unavailable");
        std::vector<std::pair<std::string, std::string>> args{{"name", name}};
        // Parameters follow the name in the caller's order, and a repeated key is passed on twice,
        // since these are vectors of pairs and not maps.
        for (const auto& [key, value] : parameters) args.emplace_back(key, SdkCallLog::Typed(value));
        log.Add("event", std::move(args));
    }
    void SetConsent(bool analyticsStorage, bool adStorage, bool adUserData, bool adPersonalization) override {
        const auto flag = [](bool granted) { return granted ? "granted" : "denied"; };
        log.Add("consent", {{"analyticsStorage", flag(analyticsStorage)},
                            {"adStorage", flag(adStorage)},
                            {"adUserData", flag(adUserData)},
                            {"adPersonalization", flag(adPersonalization)}});
    }

    bool failLogging = false;
    SdkCallLog log;
};

}  // namespace platform::outside
