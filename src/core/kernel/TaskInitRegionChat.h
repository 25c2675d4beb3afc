#pragma once

#include <string>

#include "core/kernel/Task.h"

namespace core::kernel {

// Start-up task kept for the scenes' graphs: the region chat needs no preparation, so it completes at once.
class TaskInitRegionChat : public platform::Cloneable<TaskInitRegionChat, Task> {
  public:
    [[nodiscard]] std::string TypeName() const override { return "TaskInitRegionChat"; }
};

}  // namespace core::kernel
