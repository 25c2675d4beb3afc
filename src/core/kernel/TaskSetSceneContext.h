#pragma once

#include <memory>
#include <string>

#include "core/kernel/Task.h"

namespace platform {
class Scene;
}

namespace core::kernel {

// Makes a scene's container the current one in InjectionSystem, then completes.
class TaskSetSceneContext : public platform::Cloneable<TaskSetSceneContext, Task> {
  public:
    // The scene whose container becomes current; the task's own scene when not set.
    std::weak_ptr<platform::Scene> sceneContext;

    void DoStart() override;

    [[nodiscard]] std::string TypeName() const override { return "TaskSetSceneContext"; }
};

}  // namespace core::kernel
