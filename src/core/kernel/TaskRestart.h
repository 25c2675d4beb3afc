#pragma once

#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace core::kernel {

class RestartManager;

// Asks the restart manager to restart, then completes.
class TaskRestart : public platform::Cloneable<TaskRestart, Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskRestart";

  private:
    platform::Ref<RestartManager> restartManager_;
};

}  // namespace core::kernel
