#pragma once

#include <memory>
#include <string>

#include "core/kernel/Task.h"
#include "platform/objects/Cloneable.h"

namespace services::video {

class VideoAdSystem;

// Preloads a rewarded video and completes when the system answers, whatever the answer.
class TaskPreloadVideoAd : public platform::Cloneable<TaskPreloadVideoAd, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    [[nodiscard]] std::string TypeName() const override { return "TaskPreloadVideoAd"; }

    std::shared_ptr<VideoAdSystem> videoAdSystem;
};

}  // namespace services::video
