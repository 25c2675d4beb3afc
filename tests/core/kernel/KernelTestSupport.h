#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/kernel/Task.h"
#include "core/kernel/TaskManager.h"
#include "core/kernel/TaskManagerSettings.h"
#include "core/messaging/MessageBus.h"
#include "platform/engine/Engine.h"
#include "platform/scenes/SceneManager.h"

namespace core::kernel::testing {

// A task that records what the runner does to it. By default it completes inside DoStart.
class RecordingTask : public platform::Cloneable<RecordingTask, Task> {
  public:
    std::vector<std::string>* trace = nullptr;
    bool completeOnStart = true;

    template <class V>
    void Describe(V& v) {
        Task::Describe(v);
        v("completeOnStart", completeOnStart);
    }

    void DoStart() override {
        Record("start");
        if (completeOnStart) Complete();
    }
    void DoStop() override { Record("stop"); }
    void Complete() override {
        Record("complete");
        Task::Complete();
    }

  private:
    void Record(const std::string& what) {
        if (trace) trace->push_back(what + ":" + name());
    }
};

// One engine, a bus and a task manager on an object of the active scene.
class TaskRig {
  public:
    platform::Engine engine;
    std::shared_ptr<messaging::MessageBus> bus = std::make_shared<messaging::MessageBus>();
    std::shared_ptr<TaskManagerSettings> settings = std::make_shared<TaskManagerSettings>(0.016f, false);
    std::vector<std::string> trace;

    platform::Ref<TaskManager> NewManager(const std::string& name,
                                          const platform::Ref<platform::GameObject>& parent = nullptr) {
        auto manager = engine.world().CreateGameObject(name, parent)->AddComponent<TaskManager>();
        manager->SetBus(bus);
        manager->SetSettings(settings);
        return manager;
    }

    // A recording task on its own object, appended to the manager's list when one is given.
    platform::Ref<RecordingTask> NewTask(const std::string& name, const platform::Ref<TaskManager>& manager,
                                         bool isBoot = true,
                                         const platform::Ref<platform::GameObject>& parent = nullptr) {
        auto task = engine.world().CreateGameObject(name, parent)->AddComponent<RecordingTask>();
        task->trace = &trace;
        task->isBoot = isBoot;
        task->SetSettings(settings);
        if (manager) manager->tasks.emplace_back(task);
        return task;
    }

    // Trace entries of one kind ("start", "complete", ...).
    std::vector<std::string> Only(const std::string& kind) const {
        std::vector<std::string> out;
        for (const auto& entry : trace) {
            if (entry.rfind(kind + ":", 0) == 0) out.push_back(entry.substr(kind.size() + 1));
        }
        return out;
    }
};

}  // namespace core::kernel::testing
