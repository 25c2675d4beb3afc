#pragma once

#include <string>

#include "core/kernel/Task.h"

namespace core::kernel {

// Completes after secondsToWait seconds of game (scaled) time; never inside DoStart, even for 0.
class TaskWait : public platform::Cloneable<TaskWait, Task> {
  public:
    float secondsToWait = 0.0f;

    void DoStart() override;

    [[nodiscard]] std::string TypeName() const override { return "TaskWait"; }

  private:
    platform::Routine WaitThenComplete();
};

}  // namespace core::kernel
