/*
 * Sends iOS progress as a percentage: a delta of 25 is reported as 25.0, with no earlier progress
 * added here.
 */
#include "core/achievements/iOSAchievementSystem.h"

#include <utility>

#include "platform/outside/IAchievementsSdk.h"

namespace core {

void iOSAchievementSystem::SendProgress(const std::string& nativeId, int progressDelta,
                                        std::function<void(bool success)> onResult) {
    platformService().ReportProgress(nativeId, static_cast<double>(progressDelta), std::move(onResult));
}

}  // namespace core
