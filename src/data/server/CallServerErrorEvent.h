#pragma once

#include <memory>
#include <string>

#include "core/messaging/IMessageBusEvent.h"

namespace data::server {

class CallBase;

// A reply carried an error code, or the connection failed for good. ErrorId is ErrorCode's decimal text.
struct CallServerErrorEvent : core::messaging::IMessageBusEvent {
    CallServerErrorEvent(std::shared_ptr<CallBase> call, int errorCode, std::string reply)
        : Call(std::move(call)),
          ErrorId(std::to_string(errorCode)),
          ErrorCode(errorCode),
          Reply(std::move(reply)) {}
    std::shared_ptr<CallBase> Call;
    std::string ErrorId;
    int ErrorCode;
    std::string Reply;
};

}  // namespace data::server
