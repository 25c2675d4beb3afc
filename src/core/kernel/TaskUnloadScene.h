#pragma once

#include <string>
#include <string_view>

#include "core/kernel/Task.h"
#include "platform/engine/InjectedService.h"

namespace core::kernel {

// Unloads the loaded scene named sceneName and completes once it is gone; the memory clean-up that
// follows (at the end of that frame) is not waited for, and a reset of the task cancels it. Completes
// silently when no such scene is loaded.
class TaskUnloadScene : public platform::Cloneable<TaskUnloadScene, Task> {
  public:
    // Scene data.
    std::string sceneName;

    void Inject(platform::DiContainer& container) override;
    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskUnloadScene";
    template <class V>
    void Describe(V& v) {
        Task::Describe(v);
        v("sceneName", sceneName);
    }

  private:
    platform::Routine CleanUpMemory();

    platform::InjectedService<platform::SceneManager> scenes_;
};

}  // namespace core::kernel
