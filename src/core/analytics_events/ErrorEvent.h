/*
 * Holds one error report with its name, severity and message.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/analytics_events/IEvent.h"

namespace core::analytics_events {

// An error report; the message may be rewritten after construction.
class ErrorEvent : public Event<ErrorEvent> {
  public:
    // Debug has the highest number, 4, so the values do not rise with seriousness: a test for "at
    // least Error" would match Debug too.
    enum class ESeverity : int { Info = 0, Warning = 1, Error = 2, Critical = 3, Debug = 4 };

    ErrorEvent(std::optional<std::string> name, ESeverity severity, std::optional<std::string> message)
        : Name(std::move(name)), Severity(severity), Message(std::move(message)) {}

    const std::optional<std::string> Name;
    const ESeverity Severity;
    // A copy taken by Clone before a rewrite keeps the earlier text.
    std::optional<std::string> Message;
};

}  // namespace core::analytics_events
