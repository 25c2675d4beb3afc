/*
 * Shuts the ad providers down through VideoAdSystem::Dispose; with no system resolved there is
 * nothing to dispose and the task simply completes.
 */
#include "services/video/TaskStopVideoAds.h"

#include "platform/di/DiContainer.h"
#include "services/video/VideoAdSystem.h"

namespace services::video {

void TaskStopVideoAds::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    videoAdSystem = container.TryResolve<VideoAdSystem>();
}

void TaskStopVideoAds::DoStart() {
    if (videoAdSystem) videoAdSystem->Dispose();
    Complete();
}

}  // namespace services::video
