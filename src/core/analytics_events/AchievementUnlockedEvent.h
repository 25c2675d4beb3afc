#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/analytics_events/IEvent.h"

namespace core::analytics_events {

// The analytics record of an unlocked achievement (not the achievements framework's bus event).
class AchievementUnlockedEvent : public Event<AchievementUnlockedEvent> {
  public:
    explicit AchievementUnlockedEvent(std::optional<std::string> newDescription)
        : description(std::move(newDescription)) {}

    const std::optional<std::string> description;
};

}  // namespace core::analytics_events
