/*
 * Holds its start-up step open until VideoAdSystem answers the preload, or completes it at once
 * when there is no system.
 */
#include "services/video/TaskPreloadVideoAd.h"

#include "platform/di/DiContainer.h"
#include "services/video/VideoAdSystem.h"

namespace services::video {

void TaskPreloadVideoAd::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    videoAdSystem = container.TryResolve<VideoAdSystem>();
}

void TaskPreloadVideoAd::DoStart() {
    if (!videoAdSystem) {
        Complete();
        return;
    }
    // The task may be gone by the time a preload answers.
    const std::weak_ptr<platform::Component> weak = weak_from_this();
    // The answer can come before PreloadVideo returns, for instance when ads are disabled or the
    // daily cap is reached.
    videoAdSystem->PreloadVideo([weak](bool) {
        if (const auto task = std::static_pointer_cast<TaskPreloadVideoAd>(weak.lock())) task->Complete();
    });
}

}  // namespace services::video
