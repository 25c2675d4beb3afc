#pragma once

#include <optional>
#include <string>

#include "core/analytics_events/IEvent.h"

namespace core::analytics_events {

// An app rating. The maximum comes first in the constructor.
class RateEvent : public Event<RateEvent> {
  public:
    RateEvent(float newMaxRatingValue, float newRatingValue)
        : ratingValue(newRatingValue), maxRatingValue(newMaxRatingValue) {}

    const std::optional<std::string> contentId = "APP_RATE";
    const std::optional<std::string> contentType = "APP_RATE";
    const float ratingValue;
    const float maxRatingValue;
};

}  // namespace core::analytics_events
