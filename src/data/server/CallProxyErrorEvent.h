#pragma once

#include <memory>
#include <string>

#include "core/messaging/IMessageBusEvent.h"
#include "data/errors/ErrorCodes.h"

namespace data::server {

class CallBase;

// The reply body was an HTML page: something between the device and the server answered instead.
struct CallProxyErrorEvent : core::messaging::IMessageBusEvent {
    explicit CallProxyErrorEvent(std::shared_ptr<CallBase> call) : Call(std::move(call)) {}
    std::shared_ptr<CallBase> Call;
    std::string ErrorId = "PROXY_ERROR";
    int ErrorCode = errors::ErrorCodes::ConnectionError;
    std::string Reply = "Your ISP or proxy is blocking the connection to the game servers.";
};

}  // namespace data::server
