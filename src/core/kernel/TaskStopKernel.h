#pragma once

#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace core::kernel {

class Kernel;

// Stops the kernel's start-up routine, its boot graph and the current scene's task graphs, then
// completes.
class TaskStopKernel : public platform::Cloneable<TaskStopKernel, Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskStopKernel";

  private:
    platform::Ref<Kernel> kernel_;
};

}  // namespace core::kernel
