#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "core/messaging/IMessageBus.h"

namespace core::messaging {

// The bus itself: one ordered handler list per event type. The same handler may be subscribed several
// times and is then called as often. Everything runs on the main thread; nothing is locked.
//
// Each list is shared copy-on-write: a delivery holds the list as it stood when the delivery began, and a
// change made meanwhile (by a handler) copies the list instead of touching the one being walked. A publish
// therefore copies no handler. A Subscription that ends during a delivery is skipped by it too, since its
// owner may be gone; a handler removed by UnSubscribe is still called from the snapshot.
class MessageBus : public IMessageBus {
  public:
    MessageBus();
    ~MessageBus() override;
    MessageBus(const MessageBus&) = delete;
    MessageBus& operator=(const MessageBus&) = delete;

    platform::Subscription SubscribeHandler(std::type_index type, const ErasedHandler& handler) override;
    void UnSubscribeHandler(std::type_index type, const ErasedHandler& handler) override;
    void NotifyHandlers(std::type_index type, const IMessageBusEvent& data) override;

    // Drops every subscription. Safe to call twice (the container and the facade both dispose it).
    void Dispose() override;

    template <class T>
    [[nodiscard]] bool Contains() const {
        return Contains(typeid(T));
    }
    [[nodiscard]] bool Contains(std::type_index type) const;
    [[nodiscard]] std::size_t Count() const;
    void Clear();

  private:
    class Table;
    // Shared with the subscriptions (weakly), so that one outliving the bus finds nothing to end.
    std::shared_ptr<Table> table_;
};

}  // namespace core::messaging
