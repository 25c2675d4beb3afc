#pragma once

#include <optional>
#include <string>
#include <utility>

#include "core/analytics_events/IEvent.h"

namespace core::analytics_events {

// A finished tutorial; always reported as a success.
class TutorialCompletionEvent : public Event<TutorialCompletionEvent> {
  public:
    explicit TutorialCompletionEvent(std::optional<std::string> newTutorialId)
        : tutorialId(std::move(newTutorialId)) {}

    const std::optional<std::string> tutorialId;
    const bool success = true;
};

}  // namespace core::analytics_events
