#pragma once

#include <string>
#include <utility>

#include "core/messaging/IMessageBusEvent.h"

namespace core::messaging {

// A server quest record turned completed.
struct EventQuestCompleted : IMessageBusEvent {
    EventQuestCompleted() = default;
    explicit EventQuestCompleted(std::string idQuestCompleted)
        : idQuestCompleted_(std::move(idQuestCompleted)) {}
    std::string idQuestCompleted_;
};

}  // namespace core::messaging
