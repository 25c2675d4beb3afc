#pragma once

namespace core::messaging {

// Marker base of every record published on the message bus.
class IMessageBusEvent {
  public:
    virtual ~IMessageBusEvent() = default;
};

}  // namespace core::messaging
