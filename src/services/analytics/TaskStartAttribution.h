#pragma once

#include <memory>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/objects/Cloneable.h"

namespace services::analytics {

class AnalyticsController;

// Starts the attribution service through the analytics controller, then completes. The task graph runs
// it after TaskInitializeAttribution.
class TaskStartAttribution : public platform::Cloneable<TaskStartAttribution, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskStartAttribution";

    std::shared_ptr<AnalyticsController> controller;
};

}  // namespace services::analytics
