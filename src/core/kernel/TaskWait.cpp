/*
 * Hands the wait to a routine, which completes the task when the delay ends.
 */
#include "core/kernel/TaskWait.h"

namespace core::kernel {

void TaskWait::DoStart() { (void)StartRoutine(WaitThenComplete()); }

platform::Routine TaskWait::WaitThenComplete() {
    co_await platform::WaitForSeconds(secondsToWait);
    Complete();
}

}  // namespace core::kernel
