#pragma once

#include <memory>

#include "core/messaging/IMessageBusEvent.h"

namespace data::server {

class CallBase;

// A request was built and is about to be sent (once per attempt).
struct CallStartedEvent : core::messaging::IMessageBusEvent {
    explicit CallStartedEvent(std::shared_ptr<CallBase> call) : Call(std::move(call)) {}
    std::shared_ptr<CallBase> Call;
};

}  // namespace data::server
