#pragma once

#include <memory>

namespace core::analytics_events {

// Marker of every analytics event record; the providers tell the records apart by their concrete type.
class IEvent {
  public:
    virtual ~IEvent() = default;
    // A copy of the record, for sinks that keep what they were sent.
    [[nodiscard]] virtual std::unique_ptr<IEvent> Clone() const = 0;
};

// Implements Clone for a record type; records derive from Event<Themselves>.
template <class Derived>
class Event : public IEvent {
  public:
    [[nodiscard]] std::unique_ptr<IEvent> Clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

}  // namespace core::analytics_events
