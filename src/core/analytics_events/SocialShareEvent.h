/*
 * Holds one social share with an optional description, read-only once built.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/analytics_events/IEvent.h"

namespace core::analytics_events {

class SocialShareEvent : public Event<SocialShareEvent> {
  public:
    // Being explicit, it keeps a text from turning into an event unnoticed.
    explicit SocialShareEvent(std::optional<std::string> newDescription)
        : description(std::move(newDescription)) {}

    const std::optional<std::string> description;
};

}  // namespace core::analytics_events
