#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/kernel/TaskManager.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace core::kernel {

// Each scene's own task sets: what runs when the scene is entered and when it is left.
class SceneController : public platform::Cloneable<SceneController> {
  public:
    platform::Ref<TaskManager> enterTasks;
    platform::Ref<TaskManager> exitTasks;

    // Start the tasks without waiting.
    void Enter();
    void Exit();
    // Routines that end once the manager's boot has completed (at once when there is no manager). They
    // hold the controller weakly: a controller destroyed meanwhile ends them.
    [[nodiscard]] platform::Routine EnterAndWait();
    [[nodiscard]] platform::Routine ExitAndWait();
    // Stops the enter tasks, then the exit tasks.
    void StopTasks();

    static constexpr std::string_view kTypeName = "SceneController";
    template <class V>
    void Describe(V& v) {
        v("enterTasks", enterTasks);
        v("exitTasks", exitTasks);
    }

  private:
    static platform::Routine RunAndWait(std::weak_ptr<SceneController> self, bool enter);
};

}  // namespace core::kernel
