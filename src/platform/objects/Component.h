#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/log/Guarded.h"
#include "platform/objects/Object.h"
#include "platform/objects/ObjectRemap.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace platform {

class DiContainer;
class Engine;
class GameObject;
class Transform;

namespace detail {
class RoutineState;
}

// Behaviour attached to a GameObject. Held by its object through std::shared_ptr; refer to one
// through Ref<T>.
//
// Lifecycle (only while the object is live, i.e. in a loaded scene):
//   Awake       once, when the object is first active in the hierarchy (after scene injection)
//   OnEnable    each time the component becomes enabled and its object active in the hierarchy
//   Start       once, in the first frame the component is enabled and active, before its first Update
//   Update, LateUpdate  every frame while enabled and active
//   OnDisable   each time it stops being enabled-and-active (also before OnDestroy)
//   OnDestroy   once, when destroyed, if it had woken
// Application callbacks reach live, enabled components of active objects.
//
// Routines run on their host component. Disabling the component does not stop them; deactivating its
// object (or an ancestor) or destroying it stops them all, and StartRoutine on an inactive host logs an
// error and runs nothing.
class Component : public Object, public std::enable_shared_from_this<Component> {
  public:
    Component() = default;
    // Copies the settings only (enabled flag); the copy belongs to no object and runs no routine.
    Component(const Component& other);
    Component& operator=(const Component&) = delete;
    ~Component() override;

    std::shared_ptr<GameObject> gameObject() const { return gameObject_.lock(); }
    // The owner's transform; only valid while the owner lives (check gameObject() first when unsure).
    Transform& transform() const;
    Engine* GetEngine() const;
    // The owner's name (empty when detached).
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <typename T>
    std::shared_ptr<T> GetComponent() const;
    template <typename T>
    std::vector<std::shared_ptr<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    std::shared_ptr<T> GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::shared_ptr<T> GetComponentInParent(bool includeInactive = false) const;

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

    // Copy hook for Instantiate: a copy of this component with its settings. The default cannot copy
    // (logs an error, answers null); derive through Cloneable<T> to get one from the copy constructor.
    virtual std::shared_ptr<Component> Clone() const;
    // After a tree copy: point references into the original tree at the copy (remap.Remap(ref)).
    virtual void RemapReferences(const ObjectRemap& remap) { (void)remap; }
    // Readable type name for log lines.
    virtual std::string TypeName() const;
    // Called by the scene's container (DiContainer::Inject) before the component wakes: resolve
    // collaborators here.
    virtual void Inject(DiContainer& container) { (void)container; }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    virtual void OnApplicationFocus(bool focused) { (void)focused; }
    virtual void OnApplicationQuit() {}

  private:
    friend class GameObject;
    friend class Engine;
    friend class detail::RoutineState;

    RoutineHandle StartRoutineState(Routine routine, std::shared_ptr<void> callable);
    void ForgetRoutine(const detail::RoutineState* state);
    // Lifecycle driven by the object and the engine.
    void RunAwake();
    void RefreshEnabledState();  // calls OnEnable/OnDisable when enabled-and-active changed
    void RunStart();
    void RunDestroy();
    // Whatever a callback throws is logged and stops here: one faulty component must not end the frame.
    template <typename F>
    void CallGuarded(std::string_view callback, F&& call) {
        Guarded([&] { return CallbackText(callback); }, std::forward<F>(call));
    }
    void CallGuarded(std::string_view callback, void (Component::*hook)()) {
        CallGuarded(callback, [this, hook] { (this->*hook)(); });
    }
    std::string CallbackText(std::string_view callback) const;

    std::weak_ptr<GameObject> gameObject_;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool registered_ = false;     // in its engine's update order
    std::vector<std::shared_ptr<detail::RoutineState>> routines_;
};

template <typename F>
requires std::is_invocable_r_v < Routine, std::decay_t<F>
& > RoutineHandle Component::StartRoutine(F&& factory) {
    auto callable = std::make_shared<std::decay_t<F>>(std::forward<F>(factory));
    Routine routine = (*callable)();
    return StartRoutineState(std::move(routine), std::move(callable));
}

}  // namespace platform

#include "platform/objects/GameObject.h"
