#pragma once

#include <memory>
#include <typeindex>

#include "core/messaging/IMessageBusGlobalSubscriber.h"

namespace core::messaging {

// The facade over the two buses: the container's local bus and a global bus only reachable through here.
class MessageBusController : public IMessageBusGlobalSubscriber {
  public:
    explicit MessageBusController(std::shared_ptr<IMessageBus> localBus);

    platform::Subscription SubscribeHandler(std::type_index type, const ErasedHandler& handler) override;
    void UnSubscribeHandler(std::type_index type, const ErasedHandler& handler) override;
    // Global handlers run to the end before local ones; a failure among them never stops local delivery.
    void NotifyHandlers(std::type_index type, const IMessageBusEvent& data) override;

    platform::Subscription SubscribeGlobalHandler(std::type_index type,
                                                  const ErasedHandler& handler) override;
    void UnSubscribeGlobalHandler(std::type_index type, const ErasedHandler& handler) override;

    void ClearLocalBus();
    // Disposes the global bus, then the local one, and lets go of both; later calls do nothing.
    void Dispose() override;

    [[nodiscard]] const std::shared_ptr<IMessageBus>& GlobalBus() const { return globalBus_; }
    [[nodiscard]] const std::shared_ptr<IMessageBus>& LocalBus() const { return localBus_; }

  private:
    std::shared_ptr<IMessageBus> globalBus_;
    std::shared_ptr<IMessageBus> localBus_;
};

}  // namespace core::messaging
