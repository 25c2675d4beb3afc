#pragma once

#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace core::kernel {

class Kernel;

// Starts the kernel's start-up routine again (boot graph, then the current scene's enter tasks) and
// completes at once, without waiting for the boot.
class TaskStartKernel : public platform::Cloneable<TaskStartKernel, Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskStartKernel";

  private:
    platform::Ref<Kernel> kernel_;
};

}  // namespace core::kernel
