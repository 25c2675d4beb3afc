#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace core::analytics_events {
class IAnalyticsProvider;
}

namespace services::analytics {

// Start-up task, once per application run: initialises the analytics fan-out and completes. For as long as
// the task's component lives, every return from a pause resumes the analytics.
class TaskInitAnalytics : public platform::Cloneable<TaskInitAnalytics, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    void OnApplicationPause(bool paused) override;

    static constexpr std::string_view kTypeName = "TaskInitAnalytics";

  private:
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analyticsController_;
};

}  // namespace services::analytics
