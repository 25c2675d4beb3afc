#pragma once

#include <string>

#include "core/kernel/Task.h"

namespace core::kernel {

// Unloads the loaded scene named sceneName and completes once it is gone; the memory clean-up that
// follows (at the end of that frame) is not waited for, and a reset of the task cancels it. Completes
// silently when no such scene is loaded.
class TaskUnloadScene : public platform::Cloneable<TaskUnloadScene, Task> {
  public:
    // Scene data.
    std::string sceneName;

    void DoStart() override;

    [[nodiscard]] std::string TypeName() const override { return "TaskUnloadScene"; }

  private:
    platform::Routine CleanUpMemory();
};

}  // namespace core::kernel
