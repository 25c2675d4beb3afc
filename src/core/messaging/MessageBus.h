#pragma once

#include <cstddef>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/messaging/IMessageBus.h"

namespace core::messaging {

// The bus itself: one ordered handler list per event type. The same handler may be subscribed several
// times and is then called as often. Everything runs on the main thread; nothing is locked.
class MessageBus : public IMessageBus {
public:
    void SubscribeHandler(std::type_index type, const ErasedHandler& handler) override;
    void UnSubscribeHandler(std::type_index type, const ErasedHandler& handler) override;
    void NotifyHandlers(std::type_index type, const IMessageBusEvent& data) override;

    // Drops every subscription. Safe to call twice (the container and the facade both dispose it).
    void Dispose() override;

    template <class T>
    [[nodiscard]] bool Contains() const {
        return handlers_.contains(typeid(T));
    }
    [[nodiscard]] std::size_t Count() const { return handlers_.size(); }
    void Clear() { handlers_.clear(); }

private:
    std::unordered_map<std::type_index, std::vector<ErasedHandler>> handlers_;
};

}  // namespace core::messaging
