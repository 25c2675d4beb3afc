/*
 * Turns the booster's amount into a whole number of clients and, on claim, spawns them over time
 * in a routine. The count is kept once it is above zero, and the claim resets it so that the next
 * offer is computed afresh.
 */
#include "salon/game/boosters/MoreClientsVideoBoosterController.h"

#include <cmath>

#include "platform/routines/TaskRunner.h"
#include "platform/routines/Waits.h"

namespace salon::game::boosters {

MoreClientsVideoBoosterController::MoreClientsVideoBoosterController(
    std::shared_ptr<rules::VeskoVideoBoosterModel> model, VideoBoosterServices services)
    : VideoBoosterController(model, services.eventsListener),
      salonModel_(model),
      services_(std::move(services)) {}

bool MoreClientsVideoBoosterController::CanBecomeAvailableInternal() const { return true; }

// An amount of 0.5 with 5 chairs is 2.5 and gives 2 clients; with 7 chairs it is 3.5 and gives 4.
// A result of 0 is not held as final: the next call computes again.
float MoreClientsVideoBoosterController::GetRewardAmount() const {
    if (clientsEarned_ == 0 && services_.employeeCapacity) {
        if (const auto chairs = services_.employeeCapacity()) {
            // Half-way counts go to the even neighbour.
            clientsEarned_ =
                static_cast<int>(std::nearbyint(salonModel_->GetAmount() * static_cast<float>(*chairs)));
        }
    }
    return static_cast<float>(clientsEarned_);
}

void MoreClientsVideoBoosterController::ClaimInternal() {
    const int count = static_cast<int>(GetRewardAmount());
    clientsEarned_ = 0;
    if (count <= 0 || !services_.tasks || !services_.spawnClient) return;
    services_.tasks->Run(
        [count, spawn = services_.spawnClient](platform::TaskOperation<void>&) -> platform::Routine {
            const platform::WaitForSeconds wait(SECONDS_PER_CLIENT);
            // The wait comes before each spawn, the first included: 3 clients arrive about 0.6,
            // 1.2 and 1.8 s after the routine starts.
            for (int i = 0; i < count; ++i) {
                co_await wait;
                spawn();
            }
        });
}

}  // namespace salon::game::boosters
