/*
 * Carries a finished call to message bus subscribers; the event shares ownership, so the call
 * stays alive as long as any copy of the pointer.
 */
#pragma once

#include <memory>
#include <utility>

#include "core/messaging/IMessageBusEvent.h"

namespace data::server {

class CallBase;

// Published after every successful call.
class OnCallBaseOk : public core::messaging::IMessageBusEvent {
  public:
    explicit OnCallBaseOk(std::shared_ptr<CallBase> call) : call_(std::move(call)) {}
    [[nodiscard]] const std::shared_ptr<CallBase>& CallObject() const { return call_; }

  private:
    std::shared_ptr<CallBase> call_;
};

}  // namespace data::server
