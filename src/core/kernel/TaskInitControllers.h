#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace core::mvc {
class PooledByTypeController;
}

namespace core::kernel {

// Start-up task, once per application run: initialises the pooled-by-type controller (when one is bound)
// and completes. Not to be confused with its namesake rules::TaskInitControllers, which does nothing.
class TaskInitControllers : public platform::Cloneable<TaskInitControllers, Task> {
  public:
    void Inject(platform::DiContainer& container) override;
    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskInitControllers";

  private:
    platform::Ref<mvc::PooledByTypeController> pooledController_;
};

}  // namespace core::kernel
