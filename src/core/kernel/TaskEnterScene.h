#pragma once

#include <string>
#include <string_view>

#include "core/kernel/Task.h"

namespace core::kernel {

class Kernel;

// Asks the kernel for a scene, by sceneName when it is set, else by sceneId, and completes at once without
// waiting for the change (a refused request completes too): a graph that needs the new scene must not
// rely on this task for it.
class TaskEnterScene : public platform::Cloneable<TaskEnterScene, Task> {
  public:
    // Scene data.
    int sceneId = 0;
    std::string sceneName;

    void Inject(platform::DiContainer& container) override;
    void DoStart() override;

    static constexpr std::string_view kTypeName = "TaskEnterScene";
    template <class V>
    void Describe(V& v) {
        Task::Describe(v);
        v("sceneId", sceneId);
        v("sceneName", sceneName);
    }

  private:
    platform::Ref<Kernel> kernel_;
};

}  // namespace core::kernel
