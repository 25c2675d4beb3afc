#pragma once

#include <memory>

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
    [[nodiscard]] std::string TypeName() const override { return "TaskStartAttribution"; }

    std::shared_ptr<AnalyticsController> controller;
};

}  // namespace services::analytics
