#pragma once

#include <concepts>
#include <typeindex>
#include <typeinfo>

#include "core/messaging/IMessageBusEvent.h"
#include "core/messaging/MessageHandler.h"
#include "platform/di/Lifecycle.h"
#include "platform/subscription/Subscription.h"

namespace core::messaging {

// A type-keyed publish/subscribe hub. The key is always the event type T the caller names, never the
// run-time type of the record: publishing a derived record under its own type does not reach subscribers
// of its base. Handlers of T run at once, in subscription order, on a snapshot of the list taken when the
// delivery begins; a handler that throws is removed and delivery goes on.
//
// Subscribe answers the subscription, which removes the handler when it is destroyed: keep it for as long
// as the handler should be called (a member of the subscriber, beside what the handler touches).
class IMessageBus : public platform::IDisposable {
  public:
    template <class T>
    requires std::derived_from<T, IMessageBusEvent> platform::Subscription Subscribe(
        const MessageHandler<T>& handlerToAdd) {
        return SubscribeHandler(typeid(T), handlerToAdd.Erased());
    }

    // Shorthand for Subscribe<T>(MessageHandler<T>(object, method)).
    template <class T, class Object, class E>
    requires std::derived_from<T, E> platform::Subscription Subscribe(Object* object,
                                                                      void (Object::*method)(const E&)) {
        return Subscribe<T>(MessageHandler<T>(object, method));
    }

    // Removes the last subscription of T equal to the handler; nothing when there is none. Its Subscription
    // then holds nothing.
    template <class T>
    requires std::derived_from<T, IMessageBusEvent>
    void UnSubscribe(const MessageHandler<T>& handlerToRemove) {
        UnSubscribeHandler(typeid(T), handlerToRemove.Erased());
    }

    template <class T, class Object, class E>
    requires std::derived_from<T, E>
    void UnSubscribe(Object* object, void (Object::*method)(const E&)) {
        UnSubscribe<T>(MessageHandler<T>(object, method));
    }

    template <class T>
    requires std::derived_from<T, IMessageBusEvent>
    void Notify(const T& data) { NotifyHandlers(typeid(T), data); }

    // The type-erased operations behind the templates above; implementations and decorators override these.
    // An invalid handler is not subscribed and answers an empty subscription.
    virtual platform::Subscription SubscribeHandler(std::type_index type, const ErasedHandler& handler) = 0;
    virtual void UnSubscribeHandler(std::type_index type, const ErasedHandler& handler) = 0;
    virtual void NotifyHandlers(std::type_index type, const IMessageBusEvent& data) = 0;
};

}  // namespace core::messaging
