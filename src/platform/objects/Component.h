#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/log/Guarded.h"
#include "platform/objects/Object.h"
#include "platform/objects/ObjectRemap.h"
#include "platform/objects/Ref.h"
#include "platform/routines/IRoutineHost.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace platform {

class Component;
class DiContainer;
class GameObject;
class Transform;
class World;

namespace detail {
class RoutineState;
}

// Picks the components of one type in a query (GetComponent and the like).
using ComponentMatch = bool (*)(const Component&);
template <typename T>
bool IsComponentOf(const Component& component) {
    if constexpr (std::is_base_of_v<T, Component>)
        return true;
    else
        return dynamic_cast<const T*>(&component) != nullptr;
}

// Behaviour attached to a GameObject, which owns it; everyone else refers to one through Ref<T>.
//
// Lifecycle (only while the object is live, i.e. in a loaded scene):
//   Awake       once, when the object is first active in the hierarchy (after scene injection)
//   OnEnable    each time the component becomes enabled and its object active in the hierarchy
//   Start       once, in the first frame the component is enabled and active, before its first Update
//   Update, LateUpdate  every frame while enabled and active
//   OnDisable   each time it stops being enabled-and-active (also before OnDestroy)
//   OnDestroy   once, when destroyed, if it had woken
// Application callbacks reach live, enabled components of active objects. Whatever a callback throws is
// logged and goes no further.
//
// Routines run on their host component. Disabling the component does not stop them; deactivating its
// object (or an ancestor) or destroying it stops them all, and StartRoutine on an inactive host logs an
// error and runs nothing.
class Component : public Object, public IRoutineHost, public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    // Copies the settings only (enabled flag); the copy belongs to no object and runs no routine.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    // The owner; none while detached.
    Ref<GameObject> gameObject() const;
    // The owner's transform for the duration of a call; null while detached.
    Transform* transform() const;
    World* GetWorld() const;
    // The owner's name (empty when detached).
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Shortcuts to the owner's queries (none while detached).
    template <typename T>
    Ref<T> GetComponent() const;
    template <typename T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;

    // Starts a routine on this component; it runs at once up to its first wait. A null handle when
    // the host is not live and active.
    RoutineHandle StartRoutine(Routine routine);
    // Starts a lambda (or other callable) coroutine; the callable is kept alive while the routine runs.
    template <typename F>
    requires std::is_invocable_r_v < Routine, std::decay_t<F>
    & > RoutineHandle StartRoutine(F&& factory);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();
    // Routines started here and still running.
    std::size_t runningRoutineCount() const;
    bool CanRunRoutines() const override;

    // Copy hook for Instantiate: a copy of this component with its settings. The default cannot copy
    // (logs an error, answers null); derive through Cloneable<T> to get one from the copy constructor.
    virtual std::shared_ptr<Component> Clone() const;
    // After a tree copy: point references into the original tree at the copy (remap.Remap(ref)).
    virtual void RemapReferences(const ObjectRemap& remap) { (void)remap; }
    // Readable type name for log lines (a described type's kTypeName, see Described.h).
    virtual std::string TypeName() const;
    // The field description walked by scene loading and cloning (see Described.h): none here.
    template <class V>
    void Describe(V& v) {
        (void)v;
    }
    // Called by the scene's container (DiContainer::Inject) before the component wakes: resolve
    // collaborators here, and keep container.handle() rather than the container itself.
    virtual void Inject(DiContainer& container) { (void)container; }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    // The defaults note that the component has no per-frame work; the world then stops calling them.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class World;
    friend class ApplicationState;

    RoutineHandle StartRoutineState(Routine routine, std::shared_ptr<void> callable);
    // Lifecycle driven by the object and the world.
    void RunAwake();
    void RefreshEnabledState();  // calls OnEnable/OnDisable when enabled-and-active changed
    void RunStart();
    void RunUpdate() {
        if (started_ && enabledCalled_) CallGuarded("Update", [this] { Update(); });
    }
    void RunLateUpdate() {
        if (started_ && enabledCalled_) CallGuarded("LateUpdate", [this] { LateUpdate(); });
    }
    void RunDestroy();
    // Live, enabled and active, and told so: what the frame passes and application callbacks ask.
    bool isRunning() const { return enabledCalled_; }
    // Whatever a callback throws is logged and stops here: one faulty component must not end the frame.
    template <typename F>
    void CallGuarded(std::string_view callback, F&& call) {
        Guarded([&] { return CallbackText(callback); }, std::forward<F>(call));
    }
    std::string CallbackText(std::string_view callback) const;
    Component* FindOnOwner(ComponentMatch match) const;
    void CollectInChildrenOfOwner(ComponentMatch match, bool includeInactive,
                                  std::vector<Component*>& out) const;
    Component* FindInParentOfOwner(ComponentMatch match, bool includeInactive) const;
    template <typename T>
    static Ref<T> RefOrNone(Component* component) {
        return component ? RefTo<T>(*component) : Ref<T>();
    }

    // The flags first: a frame's walk and a liveness check then find them in the object's first cache line,
    // beside its vtable pointer and destroyed flag.
    bool inUpdaters_ = false;
    bool inLateUpdaters_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    // OnEnable ran and OnDisable has not yet: awake, enabled, live and active in the hierarchy.
    bool enabledCalled_ = false;
    GameObject* owner_ = nullptr;    // the owner holds this component; it clears the pointer when it lets go
    World* registeredIn_ = nullptr;  // in that world's update order, at updateIndex_
    std::size_t updateIndex_ = 0;
    // In the world's Update and LateUpdate lists, at these indices, until a default call leaves them.
    std::size_t updaterIndex_ = 0;
    std::size_t lateUpdaterIndex_ = 0;
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

template <typename F>
requires std::is_invocable_r_v < Routine, std::decay_t<F>
& > RoutineHandle Component::StartRoutine(F&& factory) {
    auto callable = std::make_shared<std::decay_t<F>>(std::forward<F>(factory));
    Routine routine = (*callable)();
    return StartRoutineState(std::move(routine), std::move(callable));
}

template <typename T>
Ref<T> Component::GetComponent() const {
    return RefOrNone<T>(FindOnOwner(&IsComponentOf<T>));
}

template <typename T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectInChildrenOfOwner(&IsComponentOf<T>, includeInactive, found);
    std::vector<Ref<T>> refs;
    refs.reserve(found.size());
    for (Component* component : found) refs.push_back(RefTo<T>(*component));
    return refs;
}

template <typename T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    std::vector<Component*> found;
    CollectInChildrenOfOwner(&IsComponentOf<T>, includeInactive, found);
    return found.empty() ? Ref<T>() : RefTo<T>(*found.front());
}

template <typename T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return RefOrNone<T>(FindInParentOfOwner(&IsComponentOf<T>, includeInactive));
}

}  // namespace platform
