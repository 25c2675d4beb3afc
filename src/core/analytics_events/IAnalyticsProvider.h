#pragma once

#include <string>

#include "core/analytics_events/IEvent.h"

namespace core::analytics_events {

// The one analytics sink of the application. Callers build an event record and hand it over; SendEvent
// returns at once, never throws, and callers may ignore its answer.
class IAnalyticsProvider {
  public:
    virtual ~IAnalyticsProvider() = default;
    virtual void Initialize() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetCurrencyCode(const std::string& currencyCode) = 0;
    virtual void Resume() = 0;
    virtual bool SendEvent(const IEvent& event) = 0;
};

}  // namespace core::analytics_events
