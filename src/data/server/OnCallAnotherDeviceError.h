#pragma once

#include <memory>
#include <utility>

#include "core/messaging/IMessageBusEvent.h"

namespace data::server {

class CallBase;

// Published when a reply says the session is open on another device.
class OnCallAnotherDeviceError : public core::messaging::IMessageBusEvent {
  public:
    explicit OnCallAnotherDeviceError(std::shared_ptr<CallBase> call) : call_(std::move(call)) {}
    [[nodiscard]] const std::shared_ptr<CallBase>& CallObject() const { return call_; }

  private:
    std::shared_ptr<CallBase> call_;
};

}  // namespace data::server
