#pragma once

#include <concepts>
#include <typeindex>
#include <typeinfo>

#include "core/messaging/IMessageBus.h"

namespace core::messaging {

// The bus facade. Notify reaches the global bus first, then the local one; Subscribe/UnSubscribe reach the
// local bus; only the *GlobalBus operations reach the global bus. A global subscriber therefore hears only
// what is published through this facade.
class IMessageBusGlobalSubscriber : public IMessageBus {
  public:
    template <class T>
    requires std::derived_from<T, IMessageBusEvent> platform::Subscription SubscribeToGlobalBus(
        const MessageHandler<T>& handlerToAdd) {
        return SubscribeGlobalHandler(typeid(T), handlerToAdd.Erased());
    }

    template <class T, class Object, class E>
    requires std::derived_from<T, E> platform::Subscription SubscribeToGlobalBus(
        Object* object, void (Object::*method)(const E&)) {
        return SubscribeToGlobalBus<T>(MessageHandler<T>(object, method));
    }

    template <class T>
    requires std::derived_from<T, IMessageBusEvent>
    void UnSubscribeFromGlobalBus(const MessageHandler<T>& handlerToRemove) {
        UnSubscribeGlobalHandler(typeid(T), handlerToRemove.Erased());
    }

    template <class T, class Object, class E>
    requires std::derived_from<T, E>
    void UnSubscribeFromGlobalBus(Object* object, void (Object::*method)(const E&)) {
        UnSubscribeFromGlobalBus<T>(MessageHandler<T>(object, method));
    }

    virtual platform::Subscription SubscribeGlobalHandler(std::type_index type,
                                                          const ErasedHandler& handler) = 0;
    virtual void UnSubscribeGlobalHandler(std::type_index type, const ErasedHandler& handler) = 0;
};

}  // namespace core::messaging
