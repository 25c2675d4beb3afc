#pragma once

#include <memory>
#include <string>

#include "core/messaging/IMessageBusEvent.h"

namespace data::server {

class CallBase;

// A reply was processed and is not a server error (failing replies with a non-error code included).
struct CallSuccessEvent : core::messaging::IMessageBusEvent {
    CallSuccessEvent(std::shared_ptr<CallBase> call, std::string reply)
        : Call(std::move(call)), Reply(std::move(reply)) {}
    std::shared_ptr<CallBase> Call;
    std::string Reply;
};

}  // namespace data::server
