#pragma once

#include "core/achievements/AchievementSystem.h"

namespace core {

// The Android games service: progress is a number of steps of an incremental achievement.
class AndroidAchievementSystem : public AchievementSystem {
  public:
    using AchievementSystem::AchievementSystem;

  protected:
    void SendProgress(const std::string& nativeId, int progressDelta,
                      std::function<void(bool success)> onResult) override;
};

}  // namespace core
