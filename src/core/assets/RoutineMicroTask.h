#pragma once

#include <functional>
#include <memory>

#include "core/assets/MicroTask.h"
#include "platform/objects/Component.h"
#include "platform/objects/Ref.h"
#include "platform/routines/Routine.h"

namespace core {

// A micro task whose work is a routine run on a component. The routine is handed the task's failure action
// and reports a failure by calling it; that marks the task failed. When the routine ends, the follow-up
// actions run unless the task failed, and the task lets go of everything. An error the routine throws ends
// it through the engine (logged there), and the follow-ups do not run.
class RoutineMicroTask : public MicroTask {
  public:
    using RoutineFunction = std::function<platform::Routine(ErrorAction taskOnError)>;

    explicit RoutineMicroTask(platform::Ref<platform::Component> monob);
    RoutineMicroTask(platform::Ref<platform::Component> monob, RoutineFunction taskToRun,
                     ErrorAction taskOnError);

    // Follow-ups run after the routine has ended without a reported failure.
    Promise& Then(Action thenAction) override;
    // Starts the task's routine on the component; a component that is gone goes to the failure action.
    void SafeExecution() override;
    void Dispose() override;

    void SetRoutine(RoutineFunction taskToRun) { routine_ = std::move(taskToRun); }
    [[nodiscard]] bool fail() const { return fail_; }
    [[nodiscard]] bool HoldsActions() const override;

  private:
    platform::Routine Execute();

    RoutineFunction routine_;
    platform::Ref<platform::Component> monob_;
    std::vector<Action> thenAction_;
    bool fail_ = false;
};

}  // namespace core
