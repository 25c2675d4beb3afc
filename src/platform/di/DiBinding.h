#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/di/Lifecycle.h"

namespace platform {

class DiContainer;

// A type that needs collaborators declares `void Inject(DiContainer&)`; the container calls it after
// default construction and on DiContainer::Inject. `void OnInjected()` runs right after.
template <typename T>
concept HasInject = requires(T& object, DiContainer& container) {
    object.Inject(container);
};

template <typename T>
concept HasOnInjected = requires(T& object) {
    object.OnInjected();
};

struct BindingKey {
    std::type_index type;
    std::string id;

    bool operator==(const BindingKey&) const = default;
};

struct BindingKeyHash {
    std::size_t operator()(const BindingKey& key) const noexcept {
        return key.type.hash_code() ^ (std::hash<std::string>{}(key.id) * 31u);
    }
};

namespace detail {

// Alias: answers another binding's object (FromResolve); it owns nothing and drives no lifecycle.
enum class Lifetime { Single, Transient, Alias };

// The type whose injection or creation is running on this thread (innermost), if any: a binding made
// WhenInjectedInto<T>() answers only while T is the one asking.
std::optional<std::type_index> CurrentConsumer();

// Marks `consumer` as the one asking for the duration of a scope.
class ConsumerScope {
  public:
    explicit ConsumerScope(std::optional<std::type_index> consumer);
    ~ConsumerScope();
    ConsumerScope(const ConsumerScope&) = delete;
    ConsumerScope& operator=(const ConsumerScope&) = delete;

  private:
    bool pushed_ = false;
};

// Gives the stored concrete object (as void) as one of its bound types.
using Caster = std::shared_ptr<void> (*)(const std::shared_ptr<void>&);

// One binding: the keys it answers, how it creates its object and, for a single, the object itself.
// Every key of the binding resolves to the same instance. The concrete pointer is kept type-erased
// but alive with its real type, so the lifecycle interfaces are found on the real object. A scene
// component is owned by its object, so its binding only refers to it (`component`) and stands for
// nothing once the component is destroyed.
struct Binding {
    std::vector<BindingKey> keys;
    std::unordered_map<std::type_index, Caster> casts;
    std::string concreteName;
    std::type_index concreteType = typeid(void);
    // Visible only to resolutions made while this type is injected or created.
    std::optional<std::type_index> consumer;
    Lifetime lifetime = Lifetime::Single;
    bool nonLazy = false;
    bool fromInstance = false;
    // The concrete type implements a lifecycle interface: created at Finalize so its hooks run.
    bool hasLifecycle = false;
    const void* identity = nullptr;  // most-derived address of a FromInstance object

    std::function<std::shared_ptr<void>(DiContainer&)> create;
    // Two-phase creation of a single: `construct` makes the object, which is stored before `injectCreated`
    // runs, so a cycle met while injecting resolves the object already made instead of failing.
    std::function<std::shared_ptr<void>()> construct;
    void (*injectCreated)(DiContainer&, const std::shared_ptr<void>&) = nullptr;
    void (*attachLifecycle)(Binding&, const std::shared_ptr<void>&) = nullptr;
    void (*injectInstance)(DiContainer&, const std::shared_ptr<void>&) = nullptr;

    std::shared_ptr<void> instance;
    // A scene component: held weakly; `lockComponent` answers null once it is destroyed or freed.
    std::weak_ptr<void> component;
    std::shared_ptr<void> (*lockComponent)(const std::weak_ptr<void>&) = nullptr;
    // Hooks of the object; `instance` keeps an owned one alive, the object tree a component.
    std::weak_ptr<IInitializable> initializable;
    std::weak_ptr<ITickable> tickable;
    std::weak_ptr<IDisposable> disposable;
    bool creating = false;

    bool refersToComponent() const { return lockComponent != nullptr; }
    // The object for the duration of a call: the owned instance, or the component while it lives.
    std::shared_ptr<void> Target() const { return refersToComponent() ? lockComponent(component) : instance; }
    // A hook of the object, none once a component is destroyed (a destroyed component is never driven).
    template <typename H>
    std::shared_ptr<H> Live(const std::weak_ptr<H>& hook) const {
        if (hook.expired() || (refersToComponent() && !lockComponent(component))) return nullptr;
        return hook.lock();
    }
};

// The address of the whole object, equal for every base pointer to it.
template <typename T>
const void* Identity(const T* object) {
    if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const void*>(object);
    else
        return object;
}

template <typename C, typename I>
std::shared_ptr<void> CastTo(const std::shared_ptr<void>& object) {
    return std::static_pointer_cast<I>(std::static_pointer_cast<C>(object));
}

template <typename C>
void InjectObject(DiContainer& container, C& object) {
    [[maybe_unused]] ConsumerScope scope(std::type_index(typeid(C)));
    if constexpr (HasInject<C>) object.Inject(container);
    if constexpr (HasOnInjected<C>) object.OnInjected();
}

template <typename C>
void InjectInstance(DiContainer& container, const std::shared_ptr<void>& object) {
    InjectObject(container, *std::static_pointer_cast<C>(object));
}

template <typename C>
constexpr bool kImplementsLifecycle = std::is_base_of_v<IInitializable, C> ||
                                      std::is_base_of_v<ITickable, C> || std::is_base_of_v<IDisposable, C>;

template <typename C>
void AttachLifecycle(Binding& binding, const std::shared_ptr<void>& object) {
    // A container bound into another (itself under an id, the parent in a scene) is never driven by it:
    // the engine ticks and disposes each container itself.
    if constexpr (std::is_polymorphic_v<C> && !std::is_base_of_v<DiContainer, C>) {
        auto typed = std::static_pointer_cast<C>(object);
        binding.initializable = std::dynamic_pointer_cast<IInitializable>(typed);
        binding.tickable = std::dynamic_pointer_cast<ITickable>(typed);
        binding.disposable = std::dynamic_pointer_cast<IDisposable>(typed);
    }
}

template <typename C, typename... Is>
std::shared_ptr<Binding> MakeBinding(const std::string& id, std::string concreteName) {
    static_assert(sizeof...(Is) > 0, "bind at least one type");
    static_assert((std::is_convertible_v<C*, Is*> && ...),
                  "the concrete type must derive from every bound type");
    auto binding = std::make_shared<Binding>();
    (binding->keys.push_back(BindingKey{std::type_index(typeid(Is)), id}), ...);
    (binding->casts.emplace(std::type_index(typeid(Is)), &CastTo<C, Is>), ...);
    binding->concreteName = std::move(concreteName);
    binding->concreteType = typeid(C);
    binding->hasLifecycle = kImplementsLifecycle<C> && !std::is_base_of_v<DiContainer, C>;
    binding->attachLifecycle = &AttachLifecycle<C>;
    return binding;
}

// Readable type name for log lines.
std::string TypeName(std::type_index type);

// Adds a finished binding to the container (reports key conflicts).
void Register(DiContainer& container, const std::shared_ptr<Binding>& binding);

// Resolve for code that sees DiContainer only declared; the object is given as the key's type.
std::shared_ptr<void> ResolveKey(DiContainer& container, std::type_index type, const std::string& id);

}  // namespace detail
}  // namespace platform
