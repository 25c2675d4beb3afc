#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "core/assets/Promise.h"

namespace core {

// A small promise-like task: an action with follow-up actions chained to it, and a failure action that gets
// the error when one of them throws. Runs at once on the caller's thread.
//
// Run: the action and its follow-ups in order; the first that throws stops the rest and hands its error to
// the failure action. Then the task lets go of every action (a second Run does nothing). A failure action
// that throws itself sends that error to the caller of Run and leaves the task holding its actions.
class MicroTask : public Promise, public std::enable_shared_from_this<MicroTask> {
  public:
    using Action = std::function<void()>;
    using ErrorAction = std::function<void(const std::exception_ptr& error)>;

    MicroTask() = default;
    MicroTask(Action taskToRun, ErrorAction taskOnError);
    MicroTask(const MicroTask&) = delete;
    MicroTask& operator=(const MicroTask&) = delete;

    // Appends to the action's invocation list: it runs right after the action, in the same call.
    Promise& Then(Action thenAction) override;
    void Run() override;
    virtual void SafeExecution();
    virtual void Dispose();

    // Factory side: replaces the action (none leaves it empty) / adds a failure action after those held.
    void SetTaskToRun(Action taskToRun);
    void AppendErrorAction(ErrorAction taskOnError);
    // Whether any action or failure action is still held.
    [[nodiscard]] virtual bool HoldsActions() const;

  protected:
    // The action and its follow-ups in order; throws what the first failing one throws.
    void InvokeTaskToRun() const;
    // Every failure action in order; throws what one of them throws.
    void InvokeTaskOnError(const std::exception_ptr& error) const;

    std::vector<Action> taskToRun_;
    std::vector<ErrorAction> taskOnError_;
};

}  // namespace core
