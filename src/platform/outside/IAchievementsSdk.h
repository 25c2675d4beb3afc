#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/outside/PlatformAchievement.h"

namespace platform::outside {

// The games-service achievements of the signed-in player. Requests answer through their callback.
class IAchievementsSdk {
  public:
    // None when the service gave no answer.
    using LoadCallback = std::function<void(std::optional<std::vector<PlatformAchievement>> achievements)>;
    using ResultCallback = std::function<void(bool success)>;

    virtual ~IAchievementsSdk() = default;
    [[nodiscard]] virtual bool IsLocalUserAuthenticated() const = 0;
    virtual void LoadAchievements(LoadCallback callback) = 0;
    // Sets the achievement's progress in percent; 100 unlocks it.
    virtual void ReportProgress(const std::string& id, double progress, ResultCallback callback) = 0;
    // Advances an incremental achievement by a number of steps.
    virtual void IncrementAchievement(const std::string& id, int steps, ResultCallback callback) = 0;
};

}  // namespace platform::outside
