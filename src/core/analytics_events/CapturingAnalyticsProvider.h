#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/analytics_events/IAnalyticsProvider.h"

namespace core::analytics_events {

// A stand-in sink for tests: keeps a copy of every record sent and of every other call, and answers
// SendEvent with a settable result (true unless told otherwise).
class CapturingAnalyticsProvider : public IAnalyticsProvider {
  public:
    void Initialize() override { ++initializeCount; }
    void SetUserId(const std::string& userId) override { userIds.push_back(userId); }
    void SetCurrencyCode(const std::string& currencyCode) override { currencyCodes.push_back(currencyCode); }
    void Resume() override { ++resumeCount; }
    bool SendEvent(const IEvent& event) override {
        events.push_back(event.Clone());
        return sendEventAnswer;
    }

    // The records of one type, in the order they were sent.
    template <class E>
    std::vector<const E*> EventsOf() const {
        std::vector<const E*> found;
        for (const auto& e : events) {
            if (const auto* typed = dynamic_cast<const E*>(e.get())) found.push_back(typed);
        }
        return found;
    }

    void Clear() {
        events.clear();
        userIds.clear();
        currencyCodes.clear();
        initializeCount = 0;
        resumeCount = 0;
    }

    std::vector<std::unique_ptr<IEvent>> events;
    std::vector<std::string> userIds;
    std::vector<std::string> currencyCodes;
    int initializeCount = 0;
    int resumeCount = 0;
    bool sendEventAnswer = true;
};

}  // namespace core::analytics_events
