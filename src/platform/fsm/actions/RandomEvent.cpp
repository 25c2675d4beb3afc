#include "platform/fsm/actions/RandomEvent.h"

#include <random>

#include "platform/values/Random.h"

namespace platform::fsm::actions {
namespace {

// One generator for every random branch (main thread only, like the machines): a generator of its own per
// action would be seeded, and kept in the machine's memory, for each of the many machines made.
Random& SharedRandom() {
    static Random random(std::random_device{}());
    return random;
}

}  // namespace

void RandomEvent::OnEnter() {
    Finish();
    if (events.empty()) return;
    SendEvent(events[static_cast<std::size_t>(SharedRandom().Range(0, static_cast<int>(events.size())))]);
}

}  // namespace platform::fsm::actions
