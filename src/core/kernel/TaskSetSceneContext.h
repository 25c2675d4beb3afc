#pragma once

#include <memory>
#include <string>
#include <string_view>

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

    static constexpr std::string_view kTypeName = "TaskSetSceneContext";
    template <class V>
    void Describe(V& v) {
        Task::Describe(v);
        v.Custom("sceneContext", [this](const auto& in) {
            std::string sceneName;
            in(sceneName);
            UseScene(sceneName);
        });
    }
    // The scene named `sceneName`, which must already be loaded; otherwise (or when empty) the task's own
    // scene is used when it runs.
    void UseScene(const std::string& sceneName);
};

}  // namespace core::kernel
