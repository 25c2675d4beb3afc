/*
 * Carries a component through its lifecycle and keeps its routines, while its name, world and
 * lookups come from the owning game object. Three flags drive the callbacks: awake_ and started_
 * let Awake and Start run at most once, and enabledCalled_ remembers whether OnEnable or OnDisable
 * is due next. Teardown stops routines, closes an open OnEnable, and only then marks the component
 * destroyed.
 */
#include "platform/objects/Component.h"

#include <algorithm>
#include <typeinfo>

#include "platform/log/Log.h"
#include "platform/log/TypeName.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/routines/RoutineScheduler.h"
#include "platform/routines/RoutineState.h"

namespace platform {

namespace {
// name() returns a reference, so without an owner it needs a string that outlives the call.
const std::string kNoName;
}

// Of this class's own state only the enabled flag carries over; the copy takes no owner, routines
// or callback history, and does not share the original's ownership count.
Component::Component(const Component& other)
    : Object(other),
      IRoutineHost(other),
      std::enable_shared_from_this<Component>(other),
      enabled_(other.enabled_) {}

Component::~Component() {
    // A component freed while it is still in an update order (its owner dropped without a teardown).
    if (registeredIn_) registeredIn_->UnregisterComponent(*this);
}

Ref<GameObject> Component::gameObject() const {
    return owner_ ? RefTo<GameObject>(*owner_) : Ref<GameObject>();
}

Transform* Component::transform() const { return owner_ ? &owner_->transform() : nullptr; }

World* Component::GetWorld() const { return owner_ ? owner_->GetWorld() : nullptr; }

const std::string& Component::name() const { return owner_ ? owner_->name() : kNoName; }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshEnabledState();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !IsDestroyed() && owner_ && owner_->isLive() && owner_->activeInHierarchy();
}

// Does not look at enabled_, so a disabled component on an active object can still start routines.
bool Component::CanRunRoutines() const {
    return !IsDestroyed() && owner_ && owner_->isLive() && owner_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutineState(std::move(routine), nullptr);
}

RoutineHandle Component::StartRoutineState(Routine routine, std::shared_ptr<void> callable) {
    if (!routine.IsValid()) return {};
    if (!CanRunRoutines()) {
        Log::Error("Routine couldn't be started because the game object '" + name() +
                   "' is inactive or not in a scene");
        return {};
    }
    // Finished routines linger here until the next start, so the list stays as long as the running ones.
    std::erase_if(routines_, [](const auto& state) { return !state->IsRunning(); });
    // The state gets a weak reference to the component, so that reference does not keep it alive.
    auto state = std::make_shared<detail::RoutineState>(weak_from_this(), name(), std::move(routine),
                                                        std::move(callable));
    // Listed before the scheduler receives it, so a stop made while Start runs already finds it.
    routines_.push_back(state);
    owner_->GetWorld()->routines().Start(state);
    return RoutineHandle(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
    const auto state = handle.state().lock();
    if (!state) return;
    const bool mine =
        std::any_of(routines_.begin(), routines_.end(), [&](const auto& own) { return own == state; });
    if (mine) state->Stop();
}

void Component::StopAllRoutines() {
    // Copy: a routine's teardown may start or stop routines here.
    const auto running = std::exchange(routines_, {});
    // Routines started during these stops land in the emptied list and are not stopped by this
    // call.
    for (const auto& state : running) state->Stop();
    // A routine asked to stop while it executes ends after its current step: keep it until then.
    for (const auto& state : running) {
        if (state->IsRunning()) routines_.push_back(state);
    }
}

std::size_t Component::runningRoutineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& state) {
        return state->IsRunning() && !state->stopRequested();
    }));
}

std::shared_ptr<Component> Component::Clone() const {
    Log::Error("#Objects# Component " + TypeName() + " on '" + name() +
               "' cannot be copied; left out of the copy");
    return nullptr;
}

// typeid on the object gives the derived type; the qualifier reaches the free function that this
// member's name hides.
std::string Component::TypeName() const { return platform::TypeName(typeid(*this)); }

std::string Component::CallbackText(std::string_view callback) const {
    return TypeName() + "." + std::string(callback) + " on '" + name() + "'";
}

Component* Component::FindOnOwner(ComponentMatch match) const {
    return owner_ ? owner_->FindComponent(match) : nullptr;
}

void Component::CollectInChildrenOfOwner(ComponentMatch match, bool includeInactive,
                                         std::vector<Component*>& out) const {
    if (owner_) owner_->CollectInChildren(match, includeInactive, out);
}

Component* Component::FindInParentOfOwner(ComponentMatch match, bool includeInactive) const {
    return owner_ ? owner_->FindInParent(match, includeInactive) : nullptr;
}

void Component::RunAwake() {
    if (awake_ || IsDestroyed()) return;
    // Set before the callback, so neither a nested call nor a throwing Awake makes it run again.
    awake_ = true;
    CallGuarded("Awake", [this] { Awake(); });
}

// Compares the wanted state with the last callback sent and acts only on a change, so repeated
// calls do nothing. The flag changes first: if OnEnable calls SetEnabled(false), the nested pass
// finds false wanted against true and runs OnDisable before OnEnable has returned.
void Component::RefreshEnabledState() {
    const bool shouldBeEnabled = awake_ && isActiveAndEnabled();
    if (shouldBeEnabled == enabledCalled_) return;
    enabledCalled_ = shouldBeEnabled;
    if (shouldBeEnabled && !started_ && registeredIn_) registeredIn_->StartPending();
    if (shouldBeEnabled)
        CallGuarded("OnEnable", [this] { OnEnable(); });
    else
        CallGuarded("OnDisable", [this] { OnDisable(); });
}

void Component::RunStart() {
    // A component not currently enabled returns with started_ still unset, so a later call can
    // start it.
    if (started_ || !enabledCalled_) return;
    started_ = true;
    if (registeredIn_) registeredIn_->ComponentStarted();
    CallGuarded("Start", [this] { Start(); });
}

void Component::RunDestroy() {
    if (IsDestroyed()) return;
    StopAllRoutines();
    if (enabledCalled_) {
        enabledCalled_ = false;
        CallGuarded("OnDisable", [this] { OnDisable(); });
    }
    // A component that never woke gets no OnDestroy.
    if (awake_) CallGuarded("OnDestroy", [this] { OnDestroy(); });
    // Routines the teardown callbacks started must not outlive the component either.
    StopAllRoutines();
    // Marked only after the callbacks, so this step does not make the component read as destroyed
    // while they run.
    MarkDestroyed();
    if (registeredIn_) registeredIn_->UnregisterComponent(*this);
}

}  // namespace platform
