/*
 * Reports achievement progress to the platform and answers queries from a cached copy of the
 * platform's list. Initialize loads that cache, and each accepted report announces an event on the
 * message bus and then reloads it. Callers use the game's ids, which the container translates to
 * the platform's ids before a report or lookup. Platform replies go through WhileAlive, so one
 * that arrives after destruction is dropped.
 */
#include "core/achievements/AchievementSystem.h"

#include <utility>

#include "core/achievements/AchievementProgressUpdatedEvent.h"
#include "core/achievements/AchievementUnlockedEvent.h"
#include "core/achievements/IAchievementsContainer.h"
#include "core/messaging/IMessageBus.h"
#include "platform/outside/IAchievementsSdk.h"

namespace core {

namespace {

// A callback that runs only while the system still exists.
template <class F>
auto WhileAlive(const std::shared_ptr<AchievementSystem*>& alive, F f) {
    // Holds only a weak reference, so a pending callback does not keep the holder alive. The null
    // check covers the case where another running callback still has the holder locked after the
    // destructor has cleared it.
    return [weak = std::weak_ptr<AchievementSystem*>(alive), f = std::move(f)](auto&&... args) {
        const auto self = weak.lock();
        if (self && *self != nullptr) f(**self, std::forward<decltype(args)>(args)...);
    };
}

}  // namespace

AchievementSystem::AchievementSystem(std::shared_ptr<IAchievementsContainer> achievementsContainer,
                                     std::shared_ptr<messaging::IMessageBus> messageBus,
                                     std::shared_ptr<platform::outside::IAchievementsSdk> platform)
    : achievementsContainer_(std::move(achievementsContainer)),
      messageBus_(std::move(messageBus)),
      platform_(std::move(platform)),
      alive_(std::make_shared<AchievementSystem*>(this)) {}

AchievementSystem::~AchievementSystem() { *alive_ = nullptr; }

void AchievementSystem::Initialize() { RefreshAchievements(); }

// A missing platform counts as signed out, which is why methods that check this first use
// platform_ without a null test.
bool AchievementSystem::SignedIn() const { return platform_ && platform_->IsLocalUserAuthenticated(); }

std::string AchievementSystem::NativeId(const std::string& id) const {
    if (id.empty() || !achievementsContainer_) return {};
    return achievementsContainer_->GetAchivementNativeId(id);
}

// onSuccess runs only after a successful load. When signed out nothing is requested, and a failed
// load keeps the previous list.
void AchievementSystem::RefreshAchievements(std::function<void()> onSuccess) {
    if (!SignedIn()) return;
    platform_->LoadAchievements(WhileAlive(
        alive_, [onSuccess = std::move(onSuccess)](
                    AchievementSystem& self,
                    std::optional<std::vector<platform::outside::PlatformAchievement>> achievements) {
            if (!achievements) return;
            self.achievements_ = std::move(achievements);
            if (onSuccess) onSuccess();
        }));
}

// Gives nullopt when signed out, before the first load has finished, or for an id with no platform
// counterpart; IsUnlocked and GetProgress turn that into false and 0.
std::optional<platform::outside::PlatformAchievement> AchievementSystem::FindAchievement(
    const std::string& id) {
    if (!SignedIn() || !achievements_) return std::nullopt;
    const std::string nativeId = NativeId(id);
    if (nativeId.empty()) return std::nullopt;
    for (const auto& achievement : *achievements_) {
        if (achievement.id == nativeId) return achievement;
    }
    return std::nullopt;
}

bool AchievementSystem::IsUnlocked(const std::string& id) {
    const auto achievement = FindAchievement(id);
    return achievement && achievement->completed;
}

double AchievementSystem::GetProgress(const std::string& id) {
    const auto achievement = FindAchievement(id);
    return achievement ? achievement->percentCompleted : 0.0;
}

// True means the report was sent, not that the platform accepted it; acceptance shows as
// AchievementUnlockedEvent. The cached list may still hold the old state when that event goes out,
// as the reload starts afterwards.
bool AchievementSystem::Unlock(const std::string& id) {
    if (!SignedIn()) return false;
    const std::string nativeId = NativeId(id);
    if (nativeId.empty()) return false;
    platform_->ReportProgress(nativeId, 100.0,
                              WhileAlive(alive_, [id, nativeId](AchievementSystem& self, bool success) {
                                  if (!success) return;
                                  if (self.messageBus_)
                                      self.messageBus_->Notify(AchievementUnlockedEvent(id, nativeId));
                                  self.RefreshAchievements();
                              }));
    return true;
}

bool AchievementSystem::AddProgress(const std::string& id, int progressDelta) {
    if (!SignedIn()) return false;
    const std::string nativeId = NativeId(id);
    if (nativeId.empty()) return false;
    SendProgress(
        nativeId, progressDelta,
        WhileAlive(alive_, [id, nativeId, progressDelta](AchievementSystem& self, bool success) {
            if (!success) return;
            if (self.messageBus_) {
                self.messageBus_->Notify(AchievementProgressUpdatedEvent(id, nativeId, progressDelta));
            }
            // Progress is checked only after the reload, since the cache predates this step: a
            // reloaded 99.5 leaves the achievement as it is, 100 calls Unlock. Unlock reloads
            // without a callback, so the chain ends there.
            self.RefreshAchievements(WhileAlive(self.alive_, [id](AchievementSystem& system) {
                if (system.GetProgress(id) >= 100.0) system.Unlock(id);
            }));
        }));
    return true;
}

}  // namespace core
