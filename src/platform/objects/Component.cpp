#include "platform/objects/Component.h"

#include <algorithm>
#include <typeinfo>

#include "platform/di/DiBinding.h"
#include "platform/engine/Engine.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/routines/RoutineState.h"

namespace platform {

namespace {
const std::string kNoName;
}

Component::Component(const Component& other)
    : Object(other), std::enable_shared_from_this<Component>(other), enabled_(other.enabled_) {}

Component::~Component() = default;

Transform& Component::transform() const {
    // The owner holds this component, so while the component is reachable through it the owner lives.
    return gameObject()->transform();
}

Engine* Component::GetEngine() const {
    const auto owner = gameObject();
    return owner ? owner->GetEngine() : nullptr;
}

const std::string& Component::name() const {
    const auto owner = gameObject();
    return owner ? owner->name() : kNoName;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    RefreshEnabledState();
}

bool Component::isActiveAndEnabled() const {
    const auto owner = gameObject();
    return enabled_ && !IsDestroyed() && owner && owner->isLive() && owner->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return StartRoutineState(std::move(routine), nullptr);
}

RoutineHandle Component::StartRoutineState(Routine routine, std::shared_ptr<void> callable) {
    if (!routine.IsValid()) return {};
    const auto owner = gameObject();
    if (!owner || !owner->isLive() || IsDestroyed() || !owner->activeInHierarchy()) {
        Log::Error("Routine couldn't be started because the game object '" + name() +
                   "' is inactive or not in a scene");
        return {};
    }
    auto state =
        std::make_shared<detail::RoutineState>(weak_from_this(), std::move(routine), std::move(callable));
    routines_.push_back(state);
    owner->GetEngine()->routines().Start(state);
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
    // Copy: each Stop makes the state forget itself from routines_.
    const auto running = routines_;
    for (const auto& state : running) state->Stop();
}

std::size_t Component::runningRoutineCount() const {
    return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& state) {
        return state->IsRunning() && !state->stopRequested();
    }));
}

void Component::ForgetRoutine(const detail::RoutineState* state) {
    std::erase_if(routines_, [state](const auto& own) { return own.get() == state; });
}

std::shared_ptr<Component> Component::Clone() const {
    Log::Error("#Objects# Component " + TypeName() + " on '" + name() +
               "' cannot be copied; left out of the copy");
    return nullptr;
}

std::string Component::TypeName() const { return detail::TypeName(typeid(*this)); }

std::string Component::CallbackText(std::string_view callback) const {
    return TypeName() + "." + std::string(callback) + " on '" + name() + "'";
}

void Component::RunAwake() {
    if (awake_ || IsDestroyed()) return;
    awake_ = true;
    CallGuarded("Awake", &Component::Awake);
}

void Component::RefreshEnabledState() {
    const bool shouldBeEnabled = awake_ && isActiveAndEnabled();
    if (shouldBeEnabled == enabledCalled_) return;
    enabledCalled_ = shouldBeEnabled;
    if (shouldBeEnabled)
        CallGuarded("OnEnable", &Component::OnEnable);
    else
        CallGuarded("OnDisable", &Component::OnDisable);
}

void Component::RunStart() {
    if (started_) return;
    started_ = true;
    CallGuarded("Start", &Component::Start);
}

void Component::RunDestroy() {
    if (IsDestroyed()) return;
    StopAllRoutines();
    if (enabledCalled_) {
        enabledCalled_ = false;
        CallGuarded("OnDisable", &Component::OnDisable);
    }
    if (awake_) CallGuarded("OnDestroy", &Component::OnDestroy);
    // Routines the teardown callbacks started must not outlive the component either.
    StopAllRoutines();
    MarkDestroyed();
}

}  // namespace platform
