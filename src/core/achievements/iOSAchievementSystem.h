#pragma once

#include "core/achievements/AchievementSystem.h"

namespace core {

// The iOS games service: the progress given is reported as the achievement's percentage.
class iOSAchievementSystem : public AchievementSystem {
  public:
    using AchievementSystem::AchievementSystem;

  protected:
    void SendProgress(const std::string& nativeId, int progressDelta,
                      std::function<void(bool success)> onResult) override;
};

}  // namespace core
