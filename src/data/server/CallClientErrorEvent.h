#pragma once

#include <memory>
#include <string>

#include "core/messaging/IMessageBusEvent.h"
#include "data/server/CallException.h"

namespace data::server {

class CallBase;

// The client could not process a reply (JSON-looking text that does not read, or an exception in
// processing or a callback), or could not build the request.
struct CallClientErrorEvent : core::messaging::IMessageBusEvent {
    CallClientErrorEvent(CallException exception, std::shared_ptr<CallBase> call, std::string reply)
        : Exception(std::move(exception)), Call(std::move(call)), Reply(std::move(reply)) {}
    CallException Exception;
    std::shared_ptr<CallBase> Call;
    std::string Reply;
};

}  // namespace data::server
