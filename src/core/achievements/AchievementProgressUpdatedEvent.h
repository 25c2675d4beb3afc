/*
 * Carries both ids and the requested progress step, not a total, once
 * AchievementSystem::AddProgress hears that the platform accepted it.
 */
#pragma once

#include <string>
#include <utility>

#include "core/achievements/AchievementEvent.h"

namespace core {

// The platform confirmed progress by ProgressDelta.
struct AchievementProgressUpdatedEvent : AchievementEvent {
    AchievementProgressUpdatedEvent(std::string id, std::string nativeId, int progressDelta)
        : AchievementEvent(std::move(id), std::move(nativeId)), ProgressDelta(progressDelta) {}

    int ProgressDelta = 0;
};

}  // namespace core
