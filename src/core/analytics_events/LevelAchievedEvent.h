/*
 * Holds a reached level and its score as read-only integers.
 */
#pragma once

#include "core/analytics_events/IEvent.h"

namespace core::analytics_events {

class LevelAchievedEvent : public Event<LevelAchievedEvent> {
  public:
    // Both parameters are int, so swapped arguments still compile.
    LevelAchievedEvent(int newLevel, int newScore) : level(newLevel), score(newScore) {}

    const int level;
    const int score;
};

}  // namespace core::analytics_events
