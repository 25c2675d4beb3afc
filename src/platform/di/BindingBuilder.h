#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "platform/di/DiBinding.h"
#include "platform/log/Log.h"
#include "platform/objects/Object.h"
#include "platform/objects/Ref.h"

namespace platform {

// Returned once a binding is registered; marks it eager.
class BindingOptions {
  public:
    explicit BindingOptions(std::shared_ptr<detail::Binding> binding) : binding_(std::move(binding)) {}

    // Create the single when the container is finalised instead of at first resolve.
    BindingOptions& NonLazy() {
        if (binding_) binding_->nonLazy = true;
        return *this;
    }
    // Instances are always single; this accepts the `FromInstance(x).AsSingle()` spelling.
    BindingOptions& AsSingle() { return *this; }

  private:
    std::shared_ptr<detail::Binding> binding_;
};

namespace detail {

// The component while it lives: none once it is destroyed (its memory may still be held) or freed.
template <typename C>
std::shared_ptr<void> LockComponent(const std::weak_ptr<void>& component) {
    auto typed = std::static_pointer_cast<C>(component.lock());
    const Object* object = ObjectOf(typed.get());
    return object && !object->IsDestroyed() ? typed : nullptr;
}

using Consumer = std::optional<std::type_index>;

template <typename C, typename... Is>
std::shared_ptr<Binding> MakeInstanceBinding(const std::string& id, const C* target, Consumer consumer) {
    auto binding = MakeBinding<C, Is...>(id, TypeName(typeid(C)));
    binding->consumer = consumer;
    binding->fromInstance = true;
    binding->identity = Identity(target);
    if constexpr (HasInject<C> || HasOnInjected<C>) binding->injectInstance = &InjectInstance<C>;
    return binding;
}

template <typename C, typename... Is>
BindingOptions BindComponent(DiContainer& container, const std::string& id, const Ref<C>& component,
                             Consumer consumer = {}) {
    const auto target = component.Lock();
    auto binding = MakeInstanceBinding<C, Is...>(id, target.get(), consumer);
    binding->component = component.weak();
    binding->lockComponent = &LockComponent<C>;
    Register(container, binding);
    return BindingOptions(binding);
}

template <typename C, typename... Is>
BindingOptions BindInstance(DiContainer& container, const std::string& id, std::shared_ptr<C> instance,
                            Consumer consumer = {}) {
    static_assert(!std::is_base_of_v<Object, C>, "scene objects and components are bound through a Ref");
    // An interface of a component is still the object tree's: referred to, never owned.
    if (ObjectOf(instance.get())) return BindComponent<C, Is...>(container, id, Ref<C>(instance), consumer);
    auto binding = MakeInstanceBinding<C, Is...>(id, instance.get(), consumer);
    binding->instance = std::move(instance);
    Register(container, binding);
    return BindingOptions(binding);
}

}  // namespace detail

// Bind<Is...>().To<C>() and FromMethod: the concrete type is known, the lifetime is still open.
template <typename C, typename... Is>
class [[nodiscard]] ConcreteBuilder {
  public:
    ConcreteBuilder(DiContainer& container, std::string id, detail::Consumer consumer = {})
        : container_(container), id_(std::move(id)), consumer_(consumer) {
        if constexpr (std::is_default_constructible_v<C>) construct_ = [] { return std::make_shared<C>(); };
    }

    ConcreteBuilder(ConcreteBuilder&& other) noexcept
        : container_(other.container_),
          id_(std::move(other.id_)),
          consumer_(other.consumer_),
          construct_(std::move(other.construct_)),
          method_(std::move(other.method_)) {
        other.finished_ = true;  // the moved-to builder finishes the binding
    }
    ConcreteBuilder(const ConcreteBuilder&) = delete;
    ConcreteBuilder& operator=(const ConcreteBuilder&) = delete;
    ConcreteBuilder& operator=(ConcreteBuilder&&) = delete;
    // A binding left without its lifetime binds nothing; say so rather than let lookups find none in silence.
    ~ConcreteBuilder() {
        if (!finished_) {
            Log::Error("DiContainer: the binding of " + detail::TypeName(typeid(C)) +
                       " names no lifetime (AsSingle or AsTransient); nothing is bound");
        }
    }

    ConcreteBuilder& WithId(std::string id) {
        id_ = std::move(id);
        return *this;
    }

    // Only resolutions made while a T is injected (or built by its method) see this binding; it may sit
    // next to an unconditional binding of the same key, which everyone else gets.
    template <typename T>
    ConcreteBuilder& WhenInjectedInto() {
        consumer_ = std::type_index(typeid(T));
        return *this;
    }

    // Constructs C(args...) (copies of the given values, for every object made), then injects it.
    template <typename... Args>
    requires std::is_constructible_v<C, const Args&...> ConcreteBuilder& WithArguments(Args... args) {
        method_ = nullptr;
        construct_ = [values = std::make_tuple(std::move(args)...)] {
            return std::apply([](const Args&... a) { return std::make_shared<C>(a...); }, values);
        };
        return *this;
    }

    // fn(DiContainer&) -> std::shared_ptr<C or derived>; the method does its own injection.
    template <typename Fn>
    ConcreteBuilder& FromMethod(Fn fn) {
        construct_ = nullptr;
        method_ = [fn = std::move(fn)](DiContainer& owner) -> std::shared_ptr<C> { return fn(owner); };
        return *this;
    }

    // Shares the given object as a single, e.g. BindInterfacesAndSelfTo<Kernel,
    // IInitializable>().FromInstance(k).
    BindingOptions FromInstance(std::shared_ptr<C> instance) {
        finished_ = true;
        return detail::BindInstance<C, Is...>(container_, id_, std::move(instance), consumer_);
    }
    // Refers to a scene component, which resolves (and is driven) only while it lives.
    template <typename U>
    requires std::is_convertible_v<U*, C*> BindingOptions FromInstance(const Ref<U>& component) {
        finished_ = true;
        return detail::BindComponent<C, Is...>(container_, id_, Ref<C>(component), consumer_);
    }

    BindingOptions AsSingle() { return Finish(detail::Lifetime::Single); }
    // A new object on every resolve; transients get no lifecycle calls.
    BindingOptions AsTransient() { return Finish(detail::Lifetime::Transient); }

  private:
    BindingOptions Finish(detail::Lifetime lifetime) {
        finished_ = true;
        auto binding = detail::MakeBinding<C, Is...>(id_, detail::TypeName(typeid(C)));
        binding->lifetime = lifetime;
        binding->consumer = consumer_;
        if (construct_) {
            binding->construct = construct_;
            binding->injectCreated = &detail::InjectInstance<C>;
            binding->create = [construct =
                                   std::move(construct_)](DiContainer& owner) -> std::shared_ptr<void> {
                auto object = construct();
                detail::InjectObject(owner, *object);
                return object;
            };
        } else if (method_) {
            binding->create = [method = std::move(method_)](DiContainer& owner) -> std::shared_ptr<void> {
                return method(owner);
            };
        }
        detail::Register(container_, binding);
        return BindingOptions(binding);
    }

    DiContainer& container_;
    std::string id_;
    detail::Consumer consumer_;
    std::function<std::shared_ptr<C>()> construct_;
    std::function<std::shared_ptr<C>(DiContainer&)> method_;
    bool finished_ = false;
};

// Bind<Is...>(): the bound types are known; name the concrete type, a method or an instance next.
template <typename... Is>
class [[nodiscard]] BindBuilder {
  public:
    explicit BindBuilder(DiContainer& container) : container_(container) {}

    BindBuilder& WithId(std::string id) {
        id_ = std::move(id);
        return *this;
    }

    // See ConcreteBuilder::WhenInjectedInto.
    template <typename T>
    BindBuilder& WhenInjectedInto() {
        consumer_ = std::type_index(typeid(T));
        return *this;
    }

    template <typename C>
    ConcreteBuilder<C, Is...> To() {
        return ConcreteBuilder<C, Is...>(container_, id_, consumer_);
    }

    template <typename Fn>
    auto FromMethod(Fn fn) {
        using C = typename std::invoke_result_t<Fn&, DiContainer&>::element_type;
        ConcreteBuilder<C, Is...> builder(container_, id_, consumer_);
        builder.FromMethod(std::move(fn));
        return builder;
    }

    // Shares the given object as a single; injected (when it has Inject) at Finalize.
    template <typename C>
    BindingOptions FromInstance(std::shared_ptr<C> instance) {
        return detail::BindInstance<C, Is...>(container_, id_, std::move(instance), consumer_);
    }
    // Refers to a scene component (see ConcreteBuilder::FromInstance).
    template <typename C>
    BindingOptions FromInstance(const Ref<C>& component) {
        return detail::BindComponent<C, Is...>(container_, id_, component, consumer_);
    }

    // An alias: the bound types answer the object bound as C under `sourceId` (resolved at each lookup,
    // so a lazy single is still made once, by whichever key asks first). The alias drives no lifecycle:
    // the source binding does, once.
    template <typename C>
    BindingOptions FromResolve(std::string sourceId = "") {
        auto binding = detail::MakeBinding<C, Is...>(id_, detail::TypeName(typeid(C)));
        binding->lifetime = detail::Lifetime::Alias;
        binding->consumer = consumer_;
        binding->create = [sourceId = std::move(sourceId)](DiContainer& owner) -> std::shared_ptr<void> {
            return detail::ResolveKey(owner, typeid(C), sourceId);
        };
        detail::Register(container_, binding);
        return BindingOptions(binding);
    }

    // Bind<Foo>().AsSingle(): the one bound type is the concrete type.
    BindingOptions AsSingle() { return SelfBuilder().AsSingle(); }
    BindingOptions AsTransient() { return SelfBuilder().AsTransient(); }

  private:
    auto SelfBuilder() {
        static_assert(sizeof...(Is) == 1, "several bound types: name the concrete one with To<C>()");
        return To<Is...>();
    }

    DiContainer& container_;
    std::string id_;
    detail::Consumer consumer_;
};

}  // namespace platform
