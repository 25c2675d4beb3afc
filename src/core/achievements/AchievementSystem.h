#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/achievements/IAchievementSystem.h"

namespace core::messaging {
class IMessageBus;
}

namespace platform::outside {
class IAchievementsSdk;
}

namespace core {

class IAchievementsContainer;

// What both platform variants share: the loaded achievements, the id mapping, unlocking and the bus events.
// A variant says only how progress is reported. Loads run at initialisation and after every confirmed
// unlock or progress; a load without an answer keeps what was loaded before.
class AchievementSystem : public IAchievementSystem {
  public:
    AchievementSystem(std::shared_ptr<IAchievementsContainer> achievementsContainer,
                      std::shared_ptr<messaging::IMessageBus> messageBus,
                      std::shared_ptr<platform::outside::IAchievementsSdk> platform);
    ~AchievementSystem() override;
    AchievementSystem(const AchievementSystem&) = delete;
    AchievementSystem& operator=(const AchievementSystem&) = delete;

    void Initialize() override;

    [[nodiscard]] bool IsUnlocked(const std::string& id) override;
    bool Unlock(const std::string& id) override;
    bool AddProgress(const std::string& id, int progressDelta) override;
    [[nodiscard]] double GetProgress(const std::string& id) override;
    [[nodiscard]] std::optional<platform::outside::PlatformAchievement> FindAchievement(
        const std::string& id) override;

    // Asks the platform for the player's achievements; onSuccess runs after an answer replaced them.
    void RefreshAchievements(std::function<void()> onSuccess = {});
    [[nodiscard]] bool loaded() const { return achievements_.has_value(); }

  protected:
    // Sends the progress request of this platform variant.
    virtual void SendProgress(const std::string& nativeId, int progressDelta,
                              std::function<void(bool success)> onResult) = 0;
    [[nodiscard]] platform::outside::IAchievementsSdk& platformService() const { return *platform_; }

  private:
    // The platform id of a game id, empty when unmapped (or when the id is empty).
    [[nodiscard]] std::string NativeId(const std::string& id) const;
    [[nodiscard]] bool SignedIn() const;

    std::shared_ptr<IAchievementsContainer> achievementsContainer_;
    std::shared_ptr<messaging::IMessageBus> messageBus_;
    std::shared_ptr<platform::outside::IAchievementsSdk> platform_;
    std::optional<std::vector<platform::outside::PlatformAchievement>> achievements_;
    // Cleared at destruction: a platform answer that comes later finds the system gone and does nothing.
    std::shared_ptr<AchievementSystem*> alive_;
};

}  // namespace core
