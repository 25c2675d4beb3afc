#pragma once

#include <memory>
#include <string>

#include "core/kernel/Task.h"
#include "platform/objects/Cloneable.h"

namespace services::video {

class VideoAdSystem;

// Initialises the rewarded-video system and completes at once.
class TaskInitVideoAds : public platform::Cloneable<TaskInitVideoAds, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    [[nodiscard]] std::string TypeName() const override { return "TaskInitVideoAds"; }

    std::shared_ptr<VideoAdSystem> videoAdSystem;
};

}  // namespace services::video
