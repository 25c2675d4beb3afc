#pragma once

#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace core::kernel {

// Start-up task kept for the scenes' graphs: the region chat needs no preparation, so it completes at once.
class TaskInitRegionChat : public platform::Cloneable<TaskInitRegionChat, Task> {
  public:
    static constexpr std::string_view kTypeName = "TaskInitRegionChat";
};

}  // namespace core::kernel
