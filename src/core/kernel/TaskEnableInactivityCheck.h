#pragma once

#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace core::kernel {

class RestartManager;

// Switches the restart manager's inactivity check on (the idle clock starts now), then completes.
class TaskEnableInactivityCheck : public platform::Cloneable<TaskEnableInactivityCheck, Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskEnableInactivityCheck";

  private:
    platform::Ref<RestartManager> restartManager_;
};

}  // namespace core::kernel
