#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/routines/IRoutineHost.h"
#include "platform/routines/Routine.h"
#include "platform/routines/Task.h"

namespace platform {

class RoutineScheduler;

namespace detail {
class RoutineState;
}

// Runs asynchronous tasks on the main thread: each task body is a routine of the runner (not of any scene
// object), resumed in the engine's routine pass, so it may await frames, timers (Delay), scene loads and
// other tasks. Always held by a std::shared_ptr.
//
//     Task<int> task = runner->Run<int>([](TaskOperation<int>& self) -> Routine {
//         co_await Delay(5);
//         self.Complete(42);
//     });
//
// A body that ends without completing its task completes it (with T's default). An error a body throws
// (its own, or one handed on by ThrowIfFailed of an awaited task) fails the task with that error and a log
// line naming the runner; it never goes further. Stopping or destroying the runner fails the tasks still
// running, so nothing awaits one for ever.
class TaskRunner : public IRoutineHost, public std::enable_shared_from_this<TaskRunner> {
  public:
    TaskRunner(RoutineScheduler& scheduler, std::string name);
    ~TaskRunner() override;
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    // `body(TaskOperation<T>&)` answers the routine that does the work; it starts at once and runs up to
    // its first wait. The body object is kept alive while the task runs.
    template <class T = void, class Body>
    requires std::is_invocable_r_v < Routine, Body&, TaskOperation<T>
    & > Task<T> Run(Body body) {
        auto task = std::make_shared<TaskOperation<T>>();
        auto callable = std::make_shared<Body>(std::move(body));
        Routine work = (*callable)(*task);
        Start(task, Drive(task, std::move(work), &CompleteDefault<T>), std::move(callable));
        return task;
    }

    // Ends every running task as failed ("stopped").
    void StopAll();
    [[nodiscard]] std::size_t runningCount() const;
    [[nodiscard]] const std::string& name() const { return name_; }
    bool CanRunRoutines() const override { return true; }

  private:
    struct Running {
        std::shared_ptr<detail::RoutineState> state;
        std::weak_ptr<TaskState> task;
    };

    template <class T>
    static void CompleteDefault(TaskState& task) {
        if constexpr (std::is_void_v<T>)
            static_cast<TaskOperation<void>&>(task).Complete();
        else
            static_cast<TaskOperation<T>&>(task).Complete(T{});
    }

    Routine Drive(std::shared_ptr<TaskState> task, Routine work, void (*complete)(TaskState&));
    void Start(const std::shared_ptr<TaskState>& task, Routine drive, std::shared_ptr<void> callable);
    void Prune();

    RoutineScheduler& scheduler_;
    std::string name_;
    std::vector<Running> running_;
};

}  // namespace platform
