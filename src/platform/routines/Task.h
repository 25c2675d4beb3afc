#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/routines/AsyncOperation.h"
#include "platform/routines/Waits.h"

namespace platform {

// What an asynchronous task ends with: done, or failed with the error one of its steps raised. Routines
// (and task bodies) `co_await` a task like any AsyncOperation; ThrowIfFailed then hands a failure on, so a
// failing step fails every task awaiting it instead of being lost.
class TaskState : public AsyncOperation {
  public:
    [[nodiscard]] const std::exception_ptr& error() const { return error_; }
    // The error's message; empty while the task has not failed.
    [[nodiscard]] std::string ErrorText() const;
    void FailWith(std::exception_ptr error) {
        error_ = std::move(error);
        Fail();
    }
    // Rethrows the error of a failed task (a failure without one as a std::runtime_error).
    void ThrowIfFailed() const;

  private:
    std::exception_ptr error_;
};

template <class T>
class TaskOperation : public TaskState {
  public:
    void Complete(T value) {
        value_ = std::move(value);
        Finish();
    }
    // The result so far: the value given to Complete, else T's default.
    [[nodiscard]] const T& value() const { return value_; }
    // The result of a finished task; rethrows the error of a failed one.
    [[nodiscard]] const T& Get() const {
        ThrowIfFailed();
        return value_;
    }

  private:
    T value_{};
};

template <>
class TaskOperation<void> : public TaskState {
  public:
    void Complete() { Finish(); }
    void Get() const { ThrowIfFailed(); }
};

// A started task: shared by whoever awaits it. Never null when made by a TaskRunner.
template <class T = void>
using Task = std::shared_ptr<TaskOperation<T>>;

// A finished task, for steps that have nothing to wait for.
inline Task<> CompletedTask() {
    auto task = std::make_shared<TaskOperation<void>>();
    task->Complete();
    return task;
}

// A task that failed before it began (a step that cannot run at all).
template <class T = void>
Task<T> FailedTask(const std::string& reason) {
    auto task = std::make_shared<TaskOperation<T>>();
    task->FailWith(std::make_exception_ptr(std::runtime_error(reason)));
    return task;
}

// A timer wait of whole milliseconds on real time: the awaiting task resumes in the first routine pass at
// or past it, never in the frame it began.
inline WaitForSecondsRealtime Delay(int milliseconds) {
    return WaitForSecondsRealtime(static_cast<double>(milliseconds) / 1000.0);
}

}  // namespace platform
