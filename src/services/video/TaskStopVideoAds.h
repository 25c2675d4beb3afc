#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/objects/Cloneable.h"

namespace services::video {

class VideoAdSystem;

// Disposes the rewarded-video system's providers and completes at once.
class TaskStopVideoAds : public platform::Cloneable<TaskStopVideoAds, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskStopVideoAds";

    platform::Ref<VideoAdSystem> videoAdSystem;
};

}  // namespace services::video
