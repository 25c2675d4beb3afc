/*
 * Declares the task that initialises attribution; the provider is only forward-declared, since a
 * shared_ptr member accepts an incomplete type.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/objects/Cloneable.h"

namespace services::analytics {

class AttributionAnalyticsProvider;

// Sets the attribution service up (once), then completes.
class TaskInitializeAttribution : public platform::Cloneable<TaskInitializeAttribution, core::kernel::Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;
    static constexpr std::string_view kTypeName = "TaskInitializeAttribution";

    // Filled by Inject; when null, DoStart skips the initialisation and still completes.
    std::shared_ptr<AttributionAnalyticsProvider> attribution;
};

}  // namespace services::analytics
