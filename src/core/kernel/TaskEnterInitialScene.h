#pragma once

#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace core::kernel {

class Kernel;

// Enters the kernel's initial scene (initialSceneId) and completes once no main change is under way any
// more. A change already running is waited out first, so the request is never refused. A change into the
// initial scene never runs its enter tasks: the kernel's start-up does (TaskStartKernel).
class TaskEnterInitialScene : public platform::Cloneable<TaskEnterInitialScene, Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskEnterInitialScene";

  private:
    platform::Routine EnterAndWait(platform::Ref<Kernel> kernel);

    platform::Ref<Kernel> kernel_;
};

}  // namespace core::kernel
