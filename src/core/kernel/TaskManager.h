#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/kernel/ITaskManager.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"

namespace platform {
class DiContainer;
class GameObject;
}  // namespace platform

namespace core::messaging {
class IMessageBus;
}

namespace core::kernel {

class Task;
class TaskManagerSettings;

// Runs a set of tasks: starts them all at once (each waits on its own dependencies) and reports boot
// completion, one polling interval or more later, when every task flagged isBoot has completed. Publishes
// LoadingStartEvent when it starts and LoadingEndEvent when boot completes, on the local bus.
class TaskManager : public platform::Cloneable<TaskManager>, public ITaskManager {
  public:
    // Scene data: when taskContainer is set, tasks are gathered from it at every start.
    platform::Ref<platform::GameObject> taskContainer;
    std::vector<platform::Ref<Task>> tasks;

    // Real time since application start when the last StartTasks began.
    float startTime = 0.0f;

    void Inject(platform::DiContainer& container) override;
    void SetBus(std::shared_ptr<messaging::IMessageBus> bus) { bus_ = std::move(bus); }
    void SetSettings(std::shared_ptr<const TaskManagerSettings> settings) { settings_ = std::move(settings); }

    [[nodiscard]] bool bootCompleted() const override { return bootCompleted_; }
    void SetBootCompleted(bool completed) { bootCompleted_ = completed; }

    // (Re)starts every task; tasks whose dependencies are already complete start inside this call, in order.
    void StartTasks() override;
    // Stops the boot check and resets every task; bootCompleted keeps its value.
    void StopTasks() override;
    // Done weight (progress x weight) over total weight of the boot tasks; 0 when nothing has progressed.
    [[nodiscard]] float GetBootProgress() const override;
    // Called once per run when boot completes.
    virtual void OnBootTasksCompleted();

    static constexpr std::string_view kTypeName = "TaskManager";
    template <class V>
    void Describe(V& v) {
        v("taskContainer", taskContainer);
        v("tasks", tasks);
    }

  private:
    platform::Routine CheckBootCompleted();
    [[nodiscard]] bool AllBootTasksCompleted() const;
    [[nodiscard]] float RealTimeNow() const;
    [[nodiscard]] float checkInterval() const;

    std::shared_ptr<messaging::IMessageBus> bus_;
    std::shared_ptr<const TaskManagerSettings> settings_;
    bool bootCompleted_ = false;
    platform::RoutineHandle bootCheck_;
};

}  // namespace core::kernel
