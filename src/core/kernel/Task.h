#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/values/Vector.h"

namespace platform {
class DiContainer;
}

namespace core::kernel {

class TaskManager;
class TaskManagerSettings;

// One step of start-up, of a scene change, of a restart or of the inactivity reaction. A task waits until
// every dependency has completed (polling, never notified), then runs DoStart, which either completes at
// once or starts the task's own routines and calls Complete later. Tasks have no failure state.
//
// Derive through platform::Cloneable<MyTask, Task>. Task kinds that need services override Inject and call
// the base's first.
class Task : public platform::Cloneable<Task> {
  public:
    // Scene data.
    std::vector<platform::Ref<Task>> dependencies;  // an empty (or destroyed) entry counts as completed
    bool dontRunAgain = false;
    bool isBoot = false;
    platform::Vector2 NodePosition;  // authoring graph view only
    int Depth = 0;                   // authoring graph view only

    // Real time since application start at which the dependencies were found complete.
    float startTime = 0.0f;

    void Inject(platform::DiContainer& container) override;
    // Settings given directly (tests, objects made outside a scene); the container's win when injected.
    void SetSettings(std::shared_ptr<const TaskManagerSettings> settings) { settings_ = std::move(settings); }
    [[nodiscard]] const TaskManagerSettings& settings() const;

    // The object's name.
    [[nodiscard]] virtual std::string ToString() const;

    // Resets the task and starts polling its dependencies; called by the manager.
    void WaitDependencies();
    // Resets the task, cancels its routines and calls DoStop.
    void StopTask();
    // Runs DoStart, or completes at once when dontRunAgain is set.
    void TryStart();

    [[nodiscard]] bool HasAllDependenciesCompleted(const std::vector<platform::Ref<Task>>& list) const;
    // Authoring helpers (identity comparison); they log whether or not task logs are on.
    [[nodiscard]] bool HasDependency(const platform::Ref<Task>& task) const;
    bool AddDependency(const platform::Ref<Task>& task);
    bool RemoveDependency(const platform::Ref<Task>& task);

    [[nodiscard]] const platform::Ref<TaskManager>& taskManager() const { return taskManager_; }
    void SetTaskManager(const platform::Ref<TaskManager>& manager) { taskManager_ = manager; }
    [[nodiscard]] bool IsCompleted() const { return completed_; }
    void SetIsCompleted(bool completed) { completed_ = completed; }
    [[nodiscard]] float Progress() const { return valueProgress_; }
    void SetProgress(float progress) { valueProgress_ = progress; }
    [[nodiscard]] float MaxProgress() const { return valueMaxProgress_; }
    void SetMaxProgress(float maxProgress) { valueMaxProgress_ = maxProgress; }

    // The task's work; the base completes at once.
    virtual void DoStart();
    // Cancel hook; empty in the base.
    virtual void DoStop();
    // Marks the task done (progress 1). Dependants and the manager find out at their next poll.
    virtual void Complete();

    static constexpr std::string_view kTypeName = "Task";
    template <class V>
    void Describe(V& v) {
        v("dependencies", dependencies);
        v("dontRunAgain", dontRunAgain);
        v("isBoot", isBoot);
        v("_valueMaxProgress", valueMaxProgress_);
        v("Depth", Depth);
        v("NodePosition", NodePosition);
    }
    // A copied graph depends on the copies of its tasks.

  protected:
    [[nodiscard]] bool logsEnabled() const;
    // Unscaled real time since the application started, 0 when the task is not in a live scene.
    [[nodiscard]] float RealTimeNow() const;

  private:
    platform::Routine WaitForDependencies();
    void Reset();

    platform::Ref<TaskManager> taskManager_;
    std::shared_ptr<const TaskManagerSettings> settings_;
    bool completed_ = false;
    float valueProgress_ = 0.0f;
    float valueMaxProgress_ = 1.0f;
};

}  // namespace core::kernel
