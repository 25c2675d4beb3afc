#pragma once

#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace core::kernel {

// Completes after secondsToWait seconds of game (scaled) time; never inside DoStart, even for 0.
class TaskWait : public platform::Cloneable<TaskWait, Task> {
  public:
    float secondsToWait = 0.0f;

    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskWait";
    template <class V>
    void Describe(V& v) {
        Task::Describe(v);
        v("secondsToWait", secondsToWait);
    }

  private:
    platform::Routine WaitThenComplete();
};

}  // namespace core::kernel
