/*
 * Completion latches alreadyCompleted, so a later start skips DoStartCache and goes straight to
 * the base Complete.
 */
#include "core/kernel/TaskCacheable.h"

namespace core::kernel {

void TaskCacheable::DoStart() {
    if (alreadyCompleted) {
        Task::Complete();
    } else {
        DoStartCache();
    }
}

void TaskCacheable::Complete() {
    alreadyCompleted = true;
    Task::Complete();
}

// An override has to reach Complete() itself, since only that sets the flag.
void TaskCacheable::DoStartCache() {}

}  // namespace core::kernel
