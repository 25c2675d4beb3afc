/*
 * Runs VideoAdSystem::Initialize as a start-up step; without a resolved system the step still
 * completes, so start-up is not held up.
 */
#include "services/video/TaskInitVideoAds.h"

#include "platform/di/DiContainer.h"
#include "services/video/VideoAdSystem.h"

namespace services::video {

void TaskInitVideoAds::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    videoAdSystem = container.TryResolve<VideoAdSystem>();
}

void TaskInitVideoAds::DoStart() {
    if (videoAdSystem) videoAdSystem->Initialize();
    Complete();
}

}  // namespace services::video
