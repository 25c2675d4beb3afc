#pragma once

#include <optional>
#include <string>

#include "platform/di/Lifecycle.h"
#include "platform/outside/PlatformAchievement.h"

namespace core {

// The game's achievements mirrored onto the platform's games service, by the game's own ids. Every
// operation needs the platform's player signed in; otherwise it does nothing and answers false, 0 or none.
class IAchievementSystem : public platform::IInitializable {
  public:
    // The loaded achievement's completed flag; false when not found.
    [[nodiscard]] virtual bool IsUnlocked(const std::string& id) = 0;
    // True when the request was sent.
    virtual bool Unlock(const std::string& id) = 0;
    // True when the request was sent.
    virtual bool AddProgress(const std::string& id, int progressDelta) = 0;
    // The loaded achievement's percentage (0 to 100); 0 when not found.
    [[nodiscard]] virtual double GetProgress(const std::string& id) = 0;
    // The loaded platform achievement, or none.
    [[nodiscard]] virtual std::optional<platform::outside::PlatformAchievement> FindAchievement(
        const std::string& id) = 0;
};

}  // namespace core
