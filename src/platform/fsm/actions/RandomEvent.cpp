#include "platform/fsm/actions/RandomEvent.h"

#include <random>

namespace platform::fsm::actions {

RandomEvent::RandomEvent() : random_(std::random_device{}()) {}

void RandomEvent::OnEnter() {
    Finish();
    if (events.empty()) return;
    SendEvent(events[static_cast<std::size_t>(random_.Range(0, static_cast<int>(events.size())))]);
}

}  // namespace platform::fsm::actions
