#pragma once

#include <memory>
#include <ranges>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/di/BindingBuilder.h"
#include "platform/di/ContainerHandle.h"
#include "platform/di/DiBinding.h"
#include "platform/di/Factory.h"
#include "platform/di/Installer.h"
#include "platform/di/Lifecycle.h"
#include "platform/objects/Ref.h"

namespace platform {

// Dependency-injection container: one for the application, one per scene whose lookups fall back to
// the application's (its parent). Objects are held as std::shared_ptr, scene components (owned by their
// objects) as a Ref; a key is a type plus an id.
//
// What a lookup of T answers: a Ref<T> when T is a scene type (derives from Object), else a
// std::shared_ptr<T>.
template <typename T>
using Resolved = std::conditional_t<std::is_base_of_v<Object, T>, Ref<T>, std::shared_ptr<T>>;
//
//   class GameInstaller : public platform::Installer {
//       void InstallBindings(platform::DiContainer& c) override {
//           c.Bind<IClock>().To<Clock>().AsSingle().NonLazy();         // eager single
//           c.BindInterfacesAndSelfTo<Bus, IBus, IInitializable>().AsSingle();
//           c.Bind<Settings>().FromInstance(settings_);                 // shared instance
//           c.Bind<Menu>().FromInstance(menuRef);                       // a scene component, by Ref
//           c.Bind<IShop>().FromMethod([](platform::DiContainer& c) {   // explicit construction
//               return std::make_shared<Shop>(c.Resolve<IBus>());
//           }).AsSingle();
//           c.Bind<Request>().AsTransient();                            // new object per resolve
//           c.BindFactory<Loader, std::string>();                       // Factory<Loader(std::string)>
//           c.Bind<IPaths>().To<Paths>().WithArguments(std::string("saves")).AsSingle();
//           c.Bind<IClockView>().FromResolve<Clock>();                   // the Clock single, aliased
//           c.Bind<ILog>().WhenInjectedInto<Shop>().To<QuietLog>().AsSingle(); // only Shop sees it
//       }
//   };
//   platform::DiContainer app;          app.Install(installers);       app.Finalize();
//   platform::DiContainer scene(&app);  ...                            engine: scene.Tick() per frame
//
// Rules:
// - Injection: a type the container constructs (To<C>(), Bind<C>().AsSingle(), WithArguments) gets
// `Inject(DiContainer&)`
//   and then `OnInjected()` called when it declares them. FromMethod objects are built (and injected)
//   by their method. FromInstance objects are injected at Finalize unless Inject(object) already ran.
// - Cycles: a default-constructed or WithArguments single is stored before it is injected, so singles
//   that resolve each other in Inject get each other (two-phase). One side of such a cycle keeps the other
//   through a Lazy<T> (Lazy.h) or a weak_ptr, so the two do not keep each other alive. A FromMethod single
//   met again while its method runs is a circular dependency: logged, null.
// - Consumers: a WhenInjectedInto<T> binding answers only lookups made while a T is injected or built by
//   its method (or through a Lazy made there); everyone else gets the key's unconditional binding.
// - Missing key: Resolve logs an error naming the type and answers nullptr; TryResolve is silent.
// - Scene components are the object tree's alone; no lookup hands out an owner of one. Resolve<T> and
//   TryResolve<T> of a scene type answer a Ref<T>. A key that is an interface answers a shared_ptr only
//   for an object that is no scene object: when a component answers it, Resolve and TryResolve log an error
//   and answer null, and the caller asks ResolveRef<T> / TryResolveRef<T> instead, which answer a Ref<T>
//   for any key. Keep what they answer as that Ref and call through it (Get, or Lock across a teardown).
// - A Ref binding resolves none once the component is destroyed; from then on it is never injected,
//   initialised, ticked or disposed.
// - Conflict: binding a key that this container already binds logs an error; the first binding wins
//   (the later binding's other keys are still bound).
// - Lifecycle (singles only; transients and factory products are the caller's):
//   Finalize injects instances, creates NonLazy singles and singles whose type implements a lifecycle
//   interface, then calls Initialize in binding order, once per object even under several keys.
//   Tick ticks the ITickable singles in binding order (nothing before Finalize or after Dispose).
//   Dispose (or the destructor) disposes IDisposable singles in reverse binding order, once each.
//   A single created after Finalize is initialised once it and the singles made while injecting it are
//   injected.
// - A container bound as an object (itself, or the parent in a scene) is never ticked or disposed
//   by the container holding the binding.
// - Exceptions thrown by creation methods and lifecycle hooks are logged and stop at the container.
// - Whoever keeps a container past the call that gave it (an Inject, a factory) keeps its handle(), which
//   reads as none once the container is disposed; a container keeps its parent the same way, so lookups stop
//   falling back to a parent that is gone.
class DiContainer final : public ITickable, public std::enable_shared_from_this<DiContainer> {
  public:
    explicit DiContainer(DiContainer* parent = nullptr);
    explicit DiContainer(ContainerHandle parent);
    ~DiContainer() override;
    DiContainer(const DiContainer&) = delete;
    DiContainer& operator=(const DiContainer&) = delete;

    // The parent while it lives and is not disposed.
    [[nodiscard]] std::shared_ptr<DiContainer> Parent() const { return parent_.Get(); }

    // A handle that expires when this container is disposed or destroyed. It shares ownership (for the
    // duration of a Get) when the container is held by a std::shared_ptr.
    [[nodiscard]] ContainerHandle handle();

    // --- Bindings ---------------------------------------------------------------------------------
    template <typename... Is>
    BindBuilder<Is...> Bind() {
        return BindBuilder<Is...>(*this);
    }

    // One instance of C under its own type and the listed interfaces.
    template <typename C, typename... Is>
    ConcreteBuilder<C, C, Is...> BindInterfacesAndSelfTo() {
        return ConcreteBuilder<C, C, Is...>(*this, "");
    }

    // Binds Factory<P(A...)> as a single under `id`; .FromMethod(fn(DiContainer&, A...)) replaces the
    // default method, which constructs P(args...) and injects it.
    template <typename P, typename... A>
    FactoryOptions<P, A...> BindFactory(std::string id = "");

    // Runs each installer's InstallBindings in order; null entries are logged and skipped.
    void Install(Installer& installer);
    template <std::ranges::input_range Range>
    void Install(const Range& installers) {
        for (const auto& installer : installers) {
            if (installer)
                Install(*installer);
            else
                ReportNullInstaller();
        }
    }

    // --- Resolution -------------------------------------------------------------------------------
    template <typename T>
    [[nodiscard]] Resolved<T> Resolve(const std::string& id = "") {
        return Answer<T>(Find(typeid(T), id, true), id);
    }

    template <typename T>
    [[nodiscard]] Resolved<T> TryResolve(const std::string& id = "") {
        return Answer<T>(Find(typeid(T), id, false), id);
    }

    // Any key as a handle, also an interface a scene component answers.
    template <typename T>
    [[nodiscard]] Ref<T> ResolveRef(const std::string& id = "") {
        return Ref<T>(std::static_pointer_cast<T>(Find(typeid(T), id, true)));
    }

    template <typename T>
    [[nodiscard]] Ref<T> TryResolveRef(const std::string& id = "") {
        return Ref<T>(std::static_pointer_cast<T>(Find(typeid(T), id, false)));
    }

    // Bound here or in a parent.
    template <typename T>
    [[nodiscard]] bool HasBinding(const std::string& id = "") const {
        return HasKey(BindingKey{typeid(T), id});
    }

    // Calls Inject(*this) and OnInjected on an object made elsewhere (a scene component).
    template <typename T>
    void Inject(const std::shared_ptr<T>& object) {
        if (!object) return;
        injected_.push_back({detail::Identity(object.get()), object});
        detail::InjectObject(*this, *object);
    }

    // A scene object or component met through a plain pointer (it stays the object tree's).
    template <typename T>
    requires std::is_base_of_v<Object, T>
    void Inject(T* object) { Inject(Ref<T>(object)); }

    template <typename T>
    void Inject(const Ref<T>& object) {
        const auto target = object.Lock();
        if (!target) return;
        injected_.push_back({detail::Identity(target.get()), object.weak()});
        detail::InjectObject(*this, *target);
    }

    // --- Lifecycle --------------------------------------------------------------------------------
    void Finalize();
    [[nodiscard]] bool IsFinalized() const { return finalized_; }
    [[nodiscard]] bool IsDisposed() const { return disposed_; }
    void Tick() override;
    void Dispose();

  private:
    friend void detail::Register(DiContainer& container, const std::shared_ptr<detail::Binding>& binding);
    friend std::shared_ptr<void> detail::ResolveKey(DiContainer& container, std::type_index type,
                                                    const std::string& id);

    // An owner is handed out only for an object outside the object tree.
    template <typename T>
    Resolved<T> Answer(std::shared_ptr<void> object, const std::string& id) const {
        auto typed = std::static_pointer_cast<T>(std::move(object));
        if constexpr (std::is_base_of_v<Object, T>) {
            return Ref<T>(typed);
        } else {
            if (!detail::ObjectOf(typed.get())) return typed;
            ReportSceneObjectKey(typeid(T), id);
            return nullptr;
        }
    }
    void ReportSceneObjectKey(std::type_index type, const std::string& id) const;
    void Add(const std::shared_ptr<detail::Binding>& binding);
    std::shared_ptr<void> Find(std::type_index type, const std::string& id, bool reportMissing);
    // The binding of `key` held here for the current consumer: a WhenInjectedInto binding for it, else
    // the unconditional one; null when there is none.
    detail::Binding* Lookup(const BindingKey& key) const;
    std::shared_ptr<void> Produce(detail::Binding& binding, std::type_index type);
    // Runs the binding's creation method; an exception is logged and gives null.
    std::shared_ptr<void> Create(detail::Binding& binding);
    bool EnsureInstance(detail::Binding& binding);
    // Two-phase creation: the object is stored before it is injected.
    bool ConstructThenInject(detail::Binding& binding);
    // Initialises singles created after Finalize once the outermost creation has finished injecting.
    void InitializeCreated();
    void Initialize(detail::Binding& binding);
    void InjectInstance(detail::Binding& binding);
    bool WasInjected(const void* object) const;
    bool HasKey(const BindingKey& key) const;
    void ReportNullInstaller() const;

    ContainerHandle parent_;
    // Stands in for an owner when the container lives on the stack: handles expire with it.
    std::shared_ptr<char> life_ = std::make_shared<char>();
    std::unordered_map<BindingKey, std::shared_ptr<detail::Binding>, BindingKeyHash> byKey_;
    // WhenInjectedInto bindings, looked up before byKey_ for their consumer.
    std::unordered_map<BindingKey, std::vector<std::shared_ptr<detail::Binding>>, BindingKeyHash> byConsumer_;
    int creating_ = 0;                                        // nesting depth of EnsureInstance
    std::vector<detail::Binding*> createdUninitialized_;      // held by bindings_
    std::vector<std::shared_ptr<detail::Binding>> bindings_;  // binding order
    struct Injected {
        const void* identity;
        std::weak_ptr<void> alive;
    };
    std::vector<Injected> injected_;  // objects Inject() already handled
    std::vector<const IInitializable*> initialized_;
    std::vector<std::shared_ptr<detail::Binding>>
        tickables_;  // bindings with a tick hook; rebuilt when tickDirty_
    bool tickDirty_ = true;
    bool finalized_ = false;
    bool disposed_ = false;
};

template <typename P, typename... A>
FactoryOptions<P, A...> DiContainer::BindFactory(std::string id) {
    typename Factory<P(A...)>::Method method;
    if constexpr (std::is_constructible_v<P, A...>) {
        method = [](DiContainer& owner, A... args) {
            auto product = std::make_shared<P>(std::forward<A>(args)...);
            detail::InjectObject(owner, *product);
            return product;
        };
    }
    auto factory = std::make_shared<Factory<P(A...)>>(handle(), std::move(method));
    Bind<Factory<P(A...)>>().WithId(std::move(id)).FromInstance(factory);
    return FactoryOptions<P, A...>(factory);
}

}  // namespace platform
