#include "platform/di/DiContainer.h"

#include <algorithm>
#include <cstdlib>

#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/log/TypeName.h"

namespace platform {

namespace detail {

std::string TypeName(std::type_index type) { return platform::TypeName(type); }

void Register(DiContainer& container, const std::shared_ptr<Binding>& binding) { container.Add(binding); }

std::shared_ptr<void> ResolveKey(DiContainer& container, std::type_index type, const std::string& id) {
    return container.Find(type, id, true);
}

namespace {
thread_local std::vector<std::type_index> consumers;
}

std::optional<std::type_index> CurrentConsumer() {
    if (consumers.empty()) return std::nullopt;
    return consumers.back();
}

ConsumerScope::ConsumerScope(std::optional<std::type_index> consumer) {
    if (!consumer) return;
    consumers.push_back(*consumer);
    pushed_ = true;
}

ConsumerScope::~ConsumerScope() {
    if (pushed_) consumers.pop_back();
}

}  // namespace detail

namespace {

std::string KeyText(const BindingKey& key) {
    std::string text = detail::TypeName(key.type);
    if (!key.id.empty()) text += " with id \"" + key.id + "\"";
    return text;
}

template <typename T>
bool Contains(const std::vector<const T*>& seen, const T* item) {
    return std::find(seen.begin(), seen.end(), item) != seen.end();
}

}  // namespace

DiContainer::DiContainer(DiContainer* parent) : parent_(parent ? parent->handle() : ContainerHandle()) {}

DiContainer::DiContainer(ContainerHandle parent) : parent_(std::move(parent)) {}

DiContainer::~DiContainer() {
    Dispose();
    // Release in reverse binding order so later objects go before the ones they were built from.
    byKey_.clear();
    while (!bindings_.empty()) bindings_.pop_back();
}

ContainerHandle DiContainer::handle() {
    if (auto owned = weak_from_this(); !owned.expired()) return ContainerHandle(std::move(owned));
    return ContainerHandle(std::shared_ptr<DiContainer>(life_, this));
}

std::shared_ptr<DiContainer> ContainerHandle::Get() const {
    auto container = container_.lock();
    return container && !container->IsDisposed() ? container : nullptr;
}

void DiContainer::Install(Installer& installer) {
    Guarded([&] { return "Installer " + platform::TypeName(typeid(installer)); },
            [&] { installer.InstallBindings(*this); });
}

void DiContainer::ReportNullInstaller() const { Log::Error("DiContainer: null installer skipped"); }

void DiContainer::ReportSceneObjectKey(std::type_index type, const std::string& id) const {
    Log::Error("DiContainer: " + KeyText(BindingKey{type, id}) +
               " is answered by a scene object, which is only referred to; resolve it with ResolveRef");
}

void DiContainer::Add(const std::shared_ptr<detail::Binding>& binding) {
    const auto target = binding->Target();
    if (binding->fromInstance && !target) {
        Log::Error("DiContainer: binding of " + binding->concreteName + " from a null instance ignored");
        return;
    }
    if (!binding->fromInstance && !binding->create) {
        Log::Error("DiContainer: " + binding->concreteName +
                   " cannot be default-constructed; bind it with FromMethod. Binding ignored");
        return;
    }
    bool boundAny = false;
    for (const auto& key : binding->keys) {
        if (binding->consumer) {
            auto& forKey = byConsumer_[key];
            const bool taken = std::any_of(forKey.begin(), forKey.end(), [&](const auto& other) {
                return other->consumer == binding->consumer;
            });
            if (taken) {
                Log::Error("DiContainer: duplicate binding of " + KeyText(key) + " for " +
                           detail::TypeName(*binding->consumer) + "; the first binding is kept");
                continue;
            }
            forKey.push_back(binding);
            boundAny = true;
            continue;
        }
        if (byKey_.contains(key)) {
            Log::Error("DiContainer: duplicate binding of " + KeyText(key) + "; the first binding is kept");
            continue;
        }
        byKey_.emplace(key, binding);
        boundAny = true;
    }
    if (!boundAny) return;
    bindings_.push_back(binding);
    if (target) binding->attachLifecycle(*binding, target);
    tickDirty_ = true;

    if (finalized_ && binding->lifetime == detail::Lifetime::Single) {
        if (binding->fromInstance) {
            InjectInstance(*binding);
            Initialize(*binding);
        } else if (binding->nonLazy || binding->hasLifecycle) {
            EnsureInstance(*binding);
        }
    }
}

detail::Binding* DiContainer::Lookup(const BindingKey& key) const {
    if (const auto consumer = detail::CurrentConsumer()) {
        if (const auto forKey = byConsumer_.find(key); forKey != byConsumer_.end()) {
            for (const auto& binding : forKey->second)
                if (binding->consumer == consumer) return binding.get();
        }
    }
    const auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : found->second.get();
}

bool DiContainer::HasKey(const BindingKey& key) const {
    if (Lookup(key)) return true;
    const auto parent = parent_.Get();
    return parent && parent->HasKey(key);
}

std::shared_ptr<void> DiContainer::Find(std::type_index type, const std::string& id, bool reportMissing) {
    const BindingKey key{type, id};
    std::shared_ptr<DiContainer> held;  // keeps each parent alive while it is searched
    for (DiContainer* container = this; container; container = held.get()) {
        auto* const found = container->Lookup(key);
        if (!found) {
            held = container->parent_.Get();
            continue;
        }
        auto object = container->Produce(*found, type);
        if (!object && reportMissing && found->refersToComponent())
            Log::Error("DiContainer: unable to resolve " + KeyText(key) + ": the component was destroyed");
        return object;
    }
    if (reportMissing) Log::Error("DiContainer: unable to resolve " + KeyText(key) + ": no binding");
    return nullptr;
}

std::shared_ptr<void> DiContainer::Create(detail::Binding& binding) {
    // A creation method asks for its collaborators as the type it builds.
    detail::ConsumerScope scope(binding.concreteType);
    return Guarded([&] { return "DiContainer: creating " + binding.concreteName; },
                   [&] { return binding.create(*this); })
        .value_or(nullptr);
}

std::shared_ptr<void> DiContainer::Produce(detail::Binding& binding, std::type_index type) {
    const auto cast = binding.casts.at(type);
    if (binding.lifetime == detail::Lifetime::Alias) {
        if (binding.creating) {
            Log::Error("DiContainer: alias " + detail::TypeName(type) + " resolves to itself");
            return nullptr;
        }
        binding.creating = true;
        const auto object = binding.create(*this);  // resolves the source key from here
        binding.creating = false;
        return object ? cast(object) : nullptr;
    }
    if (binding.lifetime == detail::Lifetime::Transient) {
        const auto object = Create(binding);
        return object ? cast(object) : nullptr;
    }
    if (binding.refersToComponent()) {
        const auto component = binding.Target();
        return component ? cast(component) : nullptr;
    }
    return EnsureInstance(binding) ? cast(binding.instance) : nullptr;
}

bool DiContainer::EnsureInstance(detail::Binding& binding) {
    if (binding.instance) return true;  // also a two-phase single still being injected
    if (binding.creating) {
        Log::Error("DiContainer: circular dependency while creating " + binding.concreteName);
        return false;
    }
    binding.creating = true;
    ++creating_;
    bool made = false;
    if (binding.construct) {
        made = ConstructThenInject(binding);
    } else if (auto object = Create(binding)) {
        binding.instance = std::move(object);
        binding.attachLifecycle(binding, binding.instance);
        made = true;
    }
    --creating_;
    binding.creating = false;
    if (!made) {
        Log::Error("DiContainer: creating " + binding.concreteName + " gave no object");
        return false;
    }
    tickDirty_ = true;
    if (finalized_) createdUninitialized_.push_back(&binding);
    if (creating_ == 0) InitializeCreated();
    return true;
}

bool DiContainer::ConstructThenInject(detail::Binding& binding) {
    auto object = Guarded([&] { return "DiContainer: creating " + binding.concreteName; },
                          [&] { return binding.construct(); })
                      .value_or(nullptr);
    if (!object) return false;
    binding.instance = object;
    binding.attachLifecycle(binding, object);
    const bool injected = Guarded([&] { return "DiContainer: injecting " + binding.concreteName; },
                                  [&] { binding.injectCreated(*this, object); });
    if (injected) return true;
    // Not handed out half-made: whoever got it during the cycle keeps only its own reference.
    binding.instance.reset();
    binding.initializable.reset();
    binding.tickable.reset();
    binding.disposable.reset();
    return false;
}

void DiContainer::InitializeCreated() {
    // Initialize may create more singles, which join the list.
    for (std::size_t i = 0; i < createdUninitialized_.size(); ++i) Initialize(*createdUninitialized_[i]);
    createdUninitialized_.clear();
}

bool DiContainer::WasInjected(const void* object) const {
    return std::any_of(injected_.begin(), injected_.end(), [object](const Injected& entry) {
        return entry.identity == object && !entry.alive.expired();
    });
}

void DiContainer::InjectInstance(detail::Binding& binding) {
    if (!binding.fromInstance || !binding.injectInstance || WasInjected(binding.identity)) return;
    const auto target = binding.Target();  // a destroyed component is not injected
    if (!target) return;
    injected_.push_back({binding.identity, target});
    Guarded([&] { return "DiContainer: injecting " + binding.concreteName; },
            [&] { binding.injectInstance(*this, target); });
}

void DiContainer::Initialize(detail::Binding& binding) {
    // Held through the hook even if the hook drops other references to the object.
    const auto hook = binding.Live(binding.initializable);
    if (disposed_ || !hook || Contains(initialized_, static_cast<const IInitializable*>(hook.get()))) return;
    initialized_.push_back(hook.get());
    Guarded([&] { return binding.concreteName + ".Initialize"; }, [&] { hook->Initialize(); });
}

void DiContainer::Finalize() {
    if (finalized_ || disposed_) {
        Log::Warning("DiContainer: Finalize called again; ignored");
        return;
    }
    // Indexes, not iterators: a creation method may add bindings.
    for (std::size_t i = 0; i < bindings_.size(); ++i) InjectInstance(*bindings_[i]);
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        auto& binding = *bindings_[i];
        if (binding.lifetime == detail::Lifetime::Single && !binding.fromInstance && !binding.instance &&
            (binding.nonLazy || binding.hasLifecycle)) {
            EnsureInstance(binding);
        }
    }
    finalized_ = true;
    for (std::size_t i = 0; i < bindings_.size(); ++i) Initialize(*bindings_[i]);
}

void DiContainer::Tick() {
    if (!finalized_ || disposed_) return;
    if (tickDirty_) {
        tickables_.clear();
        std::vector<const ITickable*> seen;
        for (const auto& binding : bindings_) {
            const auto tickable = binding->tickable.lock();
            if (tickable && !Contains(seen, static_cast<const ITickable*>(tickable.get()))) {
                seen.push_back(tickable.get());
                tickables_.push_back(binding);
            }
        }
        tickDirty_ = false;
    }
    // A tick may create singles (marking the list dirty); the list itself changes only at the next Tick.
    // A component destroyed meanwhile (its scene torn down by an earlier tick) is skipped.
    for (std::size_t i = 0; i < tickables_.size() && !disposed_; ++i) {
        const auto binding = tickables_[i];
        const auto tickable = binding->Live(binding->tickable);
        if (!tickable) continue;
        Guarded([&] { return platform::TypeName(typeid(*tickable)) + ".Tick"; }, [&] { tickable->Tick(); });
    }
}

void DiContainer::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    std::vector<const IDisposable*> done;
    for (auto binding = bindings_.rbegin(); binding != bindings_.rend(); ++binding) {
        const auto disposable = (*binding)->Live((*binding)->disposable);
        if (!disposable || Contains(done, static_cast<const IDisposable*>(disposable.get()))) continue;
        done.push_back(disposable.get());
        Guarded([&] { return (*binding)->concreteName + ".Dispose"; }, [&] { disposable->Dispose(); });
    }
    tickables_.clear();
}

}  // namespace platform
