/*
 * Sends Android progress as an increment: the delta passes through as an unchanged integer, and
 * the result callback is moved into the call.
 */
#include "core/achievements/AndroidAchievementSystem.h"

#include <utility>

#include "platform/outside/IAchievementsSdk.h"

namespace core {

void AndroidAchievementSystem::SendProgress(const std::string& nativeId, int progressDelta,
                                            std::function<void(bool success)> onResult) {
    platformService().IncrementAchievement(nativeId, progressDelta, std::move(onResult));
}

}  // namespace core
