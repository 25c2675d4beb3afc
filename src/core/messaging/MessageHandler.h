#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/messaging/IMessageBusEvent.h"

namespace core::messaging {

// What makes two handlers "the same" for UnSubscribe. C++ callables have no equality, so identity is
// explicit: a handler bound to (object, member function) equals any other handler bound to the same pair,
// however often it is rebuilt; a handler made from a plain callable equals only its own copies.
class HandlerIdentity {
  public:
    virtual ~HandlerIdentity() = default;
    [[nodiscard]] virtual bool Equals(const HandlerIdentity& other) const = 0;
};

namespace detail {

template <class Method>
class MemberIdentity final : public HandlerIdentity {
  public:
    MemberIdentity(const void* object, Method method) : object_(object), method_(method) {}
    bool Equals(const HandlerIdentity& other) const override {
        const auto* o = dynamic_cast<const MemberIdentity*>(&other);
        return o != nullptr && o->object_ == object_ && o->method_ == method_;
    }

  private:
    const void* object_;
    Method method_;
};

// Equal only to itself; copies of a handler share one instance.
class UniqueIdentity final : public HandlerIdentity {
  public:
    bool Equals(const HandlerIdentity& other) const override { return this == &other; }
};

}  // namespace detail

// A handler with its event type erased, as the buses store it. The call answers false when the handler's
// target is gone (a weakly held subscriber was destroyed); the bus then drops it like a failing handler.
class ErasedHandler {
  public:
    using Call = std::function<bool(const IMessageBusEvent&)>;

    ErasedHandler() = default;
    ErasedHandler(Call call, std::shared_ptr<const HandlerIdentity> identity)
        : call_(std::move(call)), identity_(std::move(identity)) {}

    [[nodiscard]] bool Invoke(const IMessageBusEvent& data) const { return call_ ? call_(data) : true; }
    [[nodiscard]] bool IsValid() const { return static_cast<bool>(call_) && identity_ != nullptr; }

    friend bool operator==(const ErasedHandler& a, const ErasedHandler& b) {
        if (a.identity_ == b.identity_) return true;
        return a.identity_ != nullptr && b.identity_ != nullptr && a.identity_->Equals(*b.identity_);
    }

  private:
    Call call_;
    std::shared_ptr<const HandlerIdentity> identity_;
};

// A handler of events of type T. Build it from an object and one of its member functions taking the
// event (or one of its bases) by const reference, or from any callable.
//
//   loginOk_ = bus.Subscribe<LoginOkEvent>(MessageHandler<LoginOkEvent>(this, &Splash::OnLoginOk));
//   bus.UnSubscribe<LoginOkEvent>(MessageHandler<LoginOkEvent>(this, &Splash::OnLoginOk));  // removes it
//
// The raw-pointer form is safe as long as the subscriber keeps the Subscription as a member: it ends with
// the subscriber. The weak_ptr form is skipped and dropped once its target is gone.
template <class T>
requires std::derived_from<T, IMessageBusEvent>
class MessageHandler {
  public:
    MessageHandler() = default;

    template <class Object, class E>
    requires std::derived_from<T, E> MessageHandler(Object* object, void (Object::*method)(const E&))
        : erased_(
              [object, method](const IMessageBusEvent& data) {
                  (object->*method)(static_cast<const T&>(data));
                  return true;
              },
              std::make_shared<detail::MemberIdentity<void (Object::*)(const E&)>>(object, method)) {}

    template <class Object, class E>
    requires std::derived_from<T, E> MessageHandler(const std::weak_ptr<Object>& object,
                                                    void (Object::*method)(const E&))
        : erased_(
              [object, method](const IMessageBusEvent& data) {
                  const auto target = object.lock();
                  if (!target) return false;
                  ((*target).*method)(static_cast<const T&>(data));
                  return true;
              },
              std::make_shared<detail::MemberIdentity<void (Object::*)(const E&)>>(object.lock().get(),
                                                                                   method)) {}

    template <class Object, class E>
    requires std::derived_from<T, E> MessageHandler(const std::shared_ptr<Object>& object,
                                                    void (Object::*method)(const E&))
        : MessageHandler(std::weak_ptr<Object>(object), method) {}

    // Any callable taking const T&. Each construction is a new identity; keep the handler to unsubscribe.
    template <class F>
    requires(std::invocable<F&, const T&> &&
             !std::same_as<std::remove_cvref_t<F>, MessageHandler>) explicit MessageHandler(F&& callable)
        : erased_(
              [fn = std::forward<F>(callable)](const IMessageBusEvent& data) mutable {
                  fn(static_cast<const T&>(data));
                  return true;
              },
              std::make_shared<detail::UniqueIdentity>()) {}

    [[nodiscard]] const ErasedHandler& Erased() const { return erased_; }
    friend bool operator==(const MessageHandler& a, const MessageHandler& b) {
        return a.erased_ == b.erased_;
    }

  private:
    ErasedHandler erased_;
};

}  // namespace core::messaging
