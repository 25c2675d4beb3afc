#pragma once

#include "core/achievements/AchievementEvent.h"

namespace core {

// The platform confirmed an unlock.
struct AchievementUnlockedEvent : AchievementEvent {
    using AchievementEvent::AchievementEvent;
};

}  // namespace core
