#pragma once

#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace core::kernel::rules {

// The rules library's namesake of the start-up task that initialises the game's controllers: it does
// nothing and completes at once. Scene files name it "kernel.TaskInitControllers".
class TaskInitControllers : public platform::Cloneable<TaskInitControllers, Task> {
  public:
    static constexpr std::string_view kTypeName = "kernel.TaskInitControllers";
};

}  // namespace core::kernel::rules
