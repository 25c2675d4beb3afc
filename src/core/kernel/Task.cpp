/*
 * Runs one task from waiting on its dependencies to completion. WaitDependencies resets the task
 * and starts a routine that polls the dependencies, stamps startTime and calls TryStart. That
 * leads to Complete, directly or through DoStart. Completion is only a flag, which dependants read
 * at their own next poll. Without settings of its own, a task uses one shared default set.
 */
#include "core/kernel/Task.h"

#include <algorithm>

#include "core/kernel/TaskManager.h"
#include "core/kernel/TaskManagerSettings.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"
#include "platform/objects/World.h"
#include "platform/time/Clock.h"

namespace core::kernel {
namespace {

const TaskManagerSettings& DefaultSettings() {
    static const TaskManagerSettings defaults;
    return defaults;
}

}  // namespace

void Task::Inject(platform::DiContainer& container) {
    if (auto bound = container.TryResolve<TaskManagerSettings>()) settings_ = std::move(bound);
}

const TaskManagerSettings& Task::settings() const { return settings_ ? *settings_ : DefaultSettings(); }

bool Task::logsEnabled() const { return settings().enableTaskLogs(); }

float Task::RealTimeNow() const {
    const auto* world = GetWorld();
    return world ? world->clock().realtimeSinceStartup() : 0.0f;
}

std::string Task::ToString() const { return name(); }

// Routines are cancelled before DoStop, so the hook runs with none of them pending. dontRunAgain
// and startTime keep their values.
void Task::Reset() {
    valueProgress_ = 0.0f;
    completed_ = false;
    StopAllRoutines();
    DoStop();
}

void Task::WaitDependencies() {
    if (logsEnabled()) {
        platform::Log::Info("#Tasks# Task " + ToString() +
                            " is now waiting for its dependencies to complete.");
    }
    // Clears the completion of an earlier run and cancels a wait still in progress, so only one
    // poll can start the task.
    Reset();
    (void)StartRoutine(WaitForDependencies());
}

platform::Routine Task::WaitForDependencies() {
    // One wait object for every poll.
    platform::WaitForSeconds poll(settings().checkCompletedTaskInterval());
    // Limits the message below to once per wait; HasAllDependenciesCompleted still logs the
    // blocking dependency at each poll.
    bool reported = false;
    // Checked before the first wait, so a task with no open dependencies starts without a poll
    // delay.
    while (!HasAllDependenciesCompleted(dependencies)) {
        if (!reported && logsEnabled()) {
            platform::Log::Info("#Tasks# Task " + ToString() +
                                " can't start because some dependencies have not completed.");
        }
        reported = true;
        co_await poll;
    }
    if (logsEnabled()) {
        platform::Log::Info("#Tasks# Dependencies for task " + ToString() +
                            " have completed and now can start.");
    }
    // Stamped before TryStart, because the start message and the duration in Complete both use it.
    startTime = RealTimeNow();
    TryStart();
}

void Task::StopTask() { Reset(); }

void Task::TryStart() {
    if (logsEnabled())
        platform::Log::Info("#Tasks# " + ToString() + " started at " + platform::ToText(startTime));
    // Completes instead of merely skipping the work, since dependants would otherwise wait for
    // ever.
    if (dontRunAgain) {
        Complete();
    } else {
        DoStart();
    }
}

void Task::DoStart() { Complete(); }

void Task::DoStop() {}

void Task::Complete() {
    valueProgress_ = 1.0f;
    completed_ = true;
    // The state is already set here, so completion does not depend on logging.
    if (!logsEnabled()) return;
    const float now = RealTimeNow();
    const auto manager = taskManager();
    // With no manager the total counts from application start. For a manager start of 2, a task
    // start of 5 and now at 9, the duration is 4 and the total 7.
    const float managerStart = manager ? manager->startTime : 0.0f;
    platform::Log::Info("#Tasks# " + ToString() + " completed. Start: " + platform::ToText(startTime) +
                        " Duration:" + platform::ToText(now - startTime) +
                        " IsBoot: " + platform::ToText(isBoot) +
                        " Total duration: " + platform::ToText(now - managerStart));
}

bool Task::HasAllDependenciesCompleted(const std::vector<platform::Ref<Task>>& list) const {
    for (const auto& entry : list) {
        const auto dependency = entry.Get();
        if (!dependency || dependency->IsCompleted()) continue;
        if (logsEnabled()) {
            platform::Log::Info("#Tasks# Task " + dependency->ToString() +
                                " has not yet finished, and is a dependency for task " + ToString());
        }
        // Stops at the first unfinished entry, so later ones are not logged in this poll.
        return false;
    }
    return true;
}

bool Task::HasDependency(const platform::Ref<Task>& task) const {
    return std::any_of(dependencies.begin(), dependencies.end(),
                       [&](const platform::Ref<Task>& entry) { return entry == task; });
}

bool Task::AddDependency(const platform::Ref<Task>& task) {
    // An empty reference is accepted and shown as "Null".
    const std::string other = task ? task->ToString() : "Null";
    if (HasDependency(task)) {
        platform::Log::Warning("#Tasks Editor# Task " + ToString() + " already depends on " + other +
                               ". Ignoring dependency addition");
        return false;
    }
    dependencies.emplace_back(task);
    platform::Log::Info("#Tasks# Task " + ToString() + " now depends on " + other);
    return true;
}

bool Task::RemoveDependency(const platform::Ref<Task>& task) {
    const std::string other = task ? task->ToString() : "Null";
    if (!HasDependency(task)) {
        platform::Log::Warning("#Tasks Editor# Task " + ToString() + " does not depend on " + other +
                               ". Ignoring remove.");
        return false;
    }
    // Removes every matching entry, so duplicates in the scene data go together.
    std::erase_if(dependencies, [&](const platform::Ref<Task>& entry) { return entry == task; });
    platform::Log::Info("#Tasks# Task " + ToString() + " no longer depends on " + other);
    return true;
}

}  // namespace core::kernel
