/*
 * Starts a task that sleeps until the frame ends and then rebuilds. The task holds the pathfinder
 * weakly, so one destroyed in the meantime is skipped.
 */
#include "salon/game/city/VeskoCityPathfindingSystem.h"

#include "platform/pathfinding/Pathfinder.h"
#include "platform/routines/TaskRunner.h"
#include "platform/routines/Waits.h"

namespace salon::game::city {

void VeskoCityPathfindingSystem::Rebuild() {
    if (!tasks_) return;
    tasks_->Run([pathfinder = pathfinder_](platform::TaskOperation<void>&) -> platform::Routine {
        co_await platform::WaitForEndOfFrame{};
        if (const auto live = pathfinder.lock()) live->Rebuild();
    });
}

}  // namespace salon::game::city
