#pragma once

#include <memory>

#include "core/kernel/Task.h"
#include "platform/objects/Cloneable.h"

namespace services::analytics {

class AttributionAnalyticsProvider;

// Sets the attribution service up (once), then completes.
class TaskInitializeAttribution : public platform::Cloneable<TaskInitializeAttribution, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    [[nodiscard]] std::string TypeName() const override { return "TaskInitializeAttribution"; }

    std::shared_ptr<AttributionAnalyticsProvider> attribution;
};

}  // namespace services::analytics
