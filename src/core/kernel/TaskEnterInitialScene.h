#pragma once

#include <string>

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

    [[nodiscard]] std::string TypeName() const override { return "TaskEnterInitialScene"; }

  private:
    platform::Routine EnterAndWait(std::shared_ptr<Kernel> kernel);

    platform::Ref<Kernel> _kernel;
};

}  // namespace core::kernel
