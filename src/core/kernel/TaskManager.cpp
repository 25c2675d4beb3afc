#include "core/kernel/TaskManager.h"

#include "core/kernel/LoadingEndEvent.h"
#include "core/kernel/LoadingStartEvent.h"
#include "core/kernel/Task.h"
#include "core/kernel/TaskManagerSettings.h"
#include "core/messaging/IMessageBus.h"
#include "platform/di/DiContainer.h"
#include "platform/objects/World.h"
#include "platform/scenes/SceneManager.h"
#include "platform/time/Clock.h"

namespace core::kernel {

void TaskManager::Inject(platform::DiContainer& container) {
    if (auto bus = container.Resolve<messaging::IMessageBus>()) bus_ = std::move(bus);
    if (auto settings = container.TryResolve<TaskManagerSettings>()) settings_ = std::move(settings);
}

float TaskManager::RealTimeNow() const {
    const auto* world = GetWorld();
    return world ? world->clock().realtimeSinceStartup() : 0.0f;
}

float TaskManager::checkInterval() const {
    return settings_ ? settings_->checkCompletedTaskInterval()
                     : TaskManagerSettings().checkCompletedTaskInterval();
}

void TaskManager::StartTasks() {
    bootCompleted_ = false;
    startTime = RealTimeNow();
    if (bus_) bus_->Notify(LoadingStartEvent(startTime));

    if (const auto container = taskContainer.Get()) {
        const auto found = container->GetComponentsInChildren<Task>(false);
        tasks.assign(found.begin(), found.end());
    }

    // A second start must not leave the first run's boot check behind to report a second completion.
    StopRoutine(bootCheck_);

    const auto self = std::static_pointer_cast<TaskManager>(shared_from_this());
    // Copy the list: a task starting inside this loop may change it.
    const auto list = tasks;
    for (const auto& entry : list) {
        const auto task = entry.Get();
        if (!task) continue;
        task->SetTaskManager(self);
        task->WaitDependencies();
    }
    bootCheck_ = StartRoutine(CheckBootCompleted());
}

platform::Routine TaskManager::CheckBootCompleted() {
    platform::WaitForSeconds poll(checkInterval());
    do {
        co_await poll;
    } while (!AllBootTasksCompleted());

    bootCompleted_ = true;
    const float now = RealTimeNow();
    const auto* world = GetWorld();
    const auto& active = world ? world->activeScene() : nullptr;
    const std::string scene = active ? active->name() : std::string();
    if (bus_) bus_->Notify(LoadingEndEvent(now, now - startTime, scene));
    OnBootTasksCompleted();
}

bool TaskManager::AllBootTasksCompleted() const {
    for (const auto& entry : tasks) {
        const auto task = entry.Get();
        if (task && task->isBoot && !task->IsCompleted()) return false;
    }
    return true;
}

void TaskManager::StopTasks() {
    StopRoutine(bootCheck_);
    bootCheck_ = {};
    const auto list = tasks;
    for (const auto& entry : list) {
        if (const auto task = entry.Get()) task->StopTask();
    }
}

// A task's progress is the done fraction (0 to 1) of its weight, so a completed task adds its whole
// weight: with weights 1 and 3 and only the second done, the boot is 3 / 4 along.
float TaskManager::GetBootProgress() const {
    float progress = 0.0f;
    float maxProgress = 0.0f;
    for (const auto& entry : tasks) {
        const auto task = entry.Get();
        if (!task || !task->isBoot) continue;
        progress += task->Progress() * task->MaxProgress();
        maxProgress += task->MaxProgress();
    }
    if (progress == 0.0f) return 0.0f;
    return progress / maxProgress;
}

void TaskManager::OnBootTasksCompleted() {}

}  // namespace core::kernel
