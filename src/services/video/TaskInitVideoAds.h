/*
 * Declares the start-up step that readies rewarded videos; Inject must run before DoStart, since
 * it looks up the system that DoStart uses.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/objects/Cloneable.h"

namespace services::video {

class VideoAdSystem;

// Initialises the rewarded-video system and completes at once.
class TaskInitVideoAds : public platform::Cloneable<TaskInitVideoAds, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskInitVideoAds";

    // Empty when the container has no such system; DoStart tests for that.
    platform::Ref<VideoAdSystem> videoAdSystem;
};

}  // namespace services::video
