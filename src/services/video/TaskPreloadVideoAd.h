#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/objects/Cloneable.h"

namespace services::video {

class VideoAdSystem;

// Preloads a rewarded video and completes when the system answers, whatever the answer.
class TaskPreloadVideoAd : public platform::Cloneable<TaskPreloadVideoAd, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskPreloadVideoAd";

    platform::Ref<VideoAdSystem> videoAdSystem;
};

}  // namespace services::video
