/*
 * Plays named states on numbered layers and reports their changes to attached behaviours and
 * finished-signal subscribers. Play fills a layer with the state's name, length and start time,
 * then runs the exit and enter hooks; Advance moves the layers' times on and raises the signal for
 * those that reach their end. Rebind empties layers and parameters and starts over through Play.
 * Hooks and handlers may call back into the animator, so state is written or copied before they
 * run.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cstdint>

#include "platform/animation/StateMachineBehaviour.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/time/Clock.h"

namespace platform::animation {

// The finished-signal handlers, shared weakly with their subscriptions.
class Animator::Listeners final : public Subscription::Source {
  public:
    struct Entry {
        std::uint64_t id;
        FinishedHandler handler;
    };

    void Cancel(std::uint64_t id) override {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    }

    std::vector<Entry> entries;
    // Incremented before use, so the first id is 1 and no id returns within this table; an old
    // subscription cannot cancel a newer handler.
    std::uint64_t lastId = 0;
};

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const AnimatorState* found = FindState(state);
    if (!found) {
        Log::Error("#Animator# No state " + std::string(state) + " to play");
        return;
    }
    // Read before the layer is overwritten. It is empty when nothing has played on this layer, and
    // then no exit hook runs.
    const std::string left = CurrentState(layer);
    Layer& playing = layers_[layer];
    playing.state = found->name;
    playing.length = found->length;
    // Turns the 0 to 1 start point into seconds: 0.5 of a 1.2 second state starts at 0.6. A start
    // point above 1 counts as 1, and the next Advance then raises the finished signal.
    playing.time = std::clamp(normalizedTime, 0.0f, 1.0f) * found->length;
    playing.finished = false;
    // The layer holds the new state before any hook runs, so a hook that plays again sees it.
    const std::string entered = playing.state;
    if (!left.empty()) NotifyBehaviours(left, layer, false);
    NotifyBehaviours(entered, layer, true);
}

void Animator::SetTrigger(std::string_view name) {
    // A name that matches a state is played at once instead of being stored, so GetTrigger does
    // not report it.
    if (FindState(name)) {
        Play(name);
        return;
    }
    if (!GetTrigger(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) { std::erase(triggers_, name); }

bool Animator::GetTrigger(std::string_view name) const {
    return std::ranges::find(triggers_, name) != triggers_.end();
}

bool Animator::GetBool(std::string_view name) const {
    const auto found = bools_.find(name);
    return found != bools_.end() && found->second;
}

int Animator::GetInteger(std::string_view name) const {
    const auto found = ints_.find(name);
    return found == ints_.end() ? 0 : found->second;
}

float Animator::GetFloat(std::string_view name) const {
    const auto found = floats_.find(name);
    return found == floats_.end() ? 0.0f : found->second;
}

void Animator::Rebind() {
    // The layers are taken out before the exit hooks run, so a hook finds no current state, yet
    // can still read the old parameters, which are cleared afterwards.
    const std::map<int, Layer> stopped = std::move(layers_);
    layers_.clear();
    for (const auto& [layer, playing] : stopped) NotifyBehaviours(playing.state, layer, false);
    bools_.clear();
    ints_.clear();
    floats_.clear();
    triggers_.clear();
    if (!defaultState.empty()) Play(defaultState);
}

std::string Animator::CurrentState(int layer) const {
    const auto found = layers_.find(layer);
    return found == layers_.end() ? std::string() : found->second.state;
}

float Animator::CurrentTime(int layer) const {
    const auto found = layers_.find(layer);
    return found == layers_.end() ? 0.0f : found->second.time;
}

Subscription Animator::OnAnimationFinished(FinishedHandler handler) {
    if (!listeners_) listeners_ = std::make_shared<Listeners>();
    listeners_->entries.push_back({++listeners_->lastId, std::move(handler)});
    return Subscription(listeners_, listeners_->lastId);
}

void Animator::Advance(float deltaTime) {
    std::vector<std::string> finished;
    for (auto& [layer, playing] : layers_) {
        // A finished layer keeps its state and end time until the next Play or Rebind, which is
        // why the signal comes once per play.
        if (playing.finished) continue;
        playing.time += deltaTime;
        if (playing.time < playing.length) continue;
        // The overshoot is dropped: 1.15 seconds plus a 0.1 step in a 1.2 second state stops at
        // 1.2, not 1.25.
        playing.time = playing.length;
        playing.finished = true;
        finished.push_back(playing.state);
    }
    // After the pass: a handler may play another state.
    for (const std::string& state : finished) RaiseFinished(state);
}

const AnimatorState* Animator::FindState(std::string_view name) const {
    // With duplicate names the first entry wins. The pointer leads into `states`, so it must not
    // be kept across a change to that vector.
    const auto found = std::ranges::find(states, name, &AnimatorState::name);
    return found == states.end() ? nullptr : &*found;
}

void Animator::NotifyBehaviours(const std::string& state, int layer, bool entering) {
    const Ref<GameObject> owner = gameObject();
    const auto live = owner.Lock();
    if (!live) return;
    for (const Ref<StateMachineBehaviour>& behaviour : live->GetComponents<StateMachineBehaviour>()) {
        const auto target = behaviour.Lock();
        if (!target || !target->IsAttachedTo(state)) continue;
        Guarded(entering ? "State behaviour enter" : "State behaviour exit", [&] {
            if (entering)
                target->OnStateEnter(*this, state, layer);
            else
                target->OnStateExit(*this, state, layer);
        });
    }
}

float Animator::CurrentDeltaTime() const {
    const World* world = GetWorld();
    return world ? world->clock().deltaTime() : 0.0f;
}

void Animator::RaiseFinished(const std::string& state) {
    if (!listeners_) return;
    // A copy of the table: handlers may subscribe or end subscriptions meanwhile.
    const std::shared_ptr<Listeners> keep = listeners_;
    const std::vector<Listeners::Entry> entries = keep->entries;
    for (const auto& entry : entries) {
        // Looks the id up in the current table, so a handler cancelled by an earlier one in this
        // round is skipped, and one added meanwhile waits for the next signal.
        const bool live = std::ranges::any_of(keep->entries, [&](const auto& e) { return e.id == entry.id; });
        if (live) Guarded("Animation finished handler", [&] { entry.handler(state); });
    }
}

}  // namespace platform::animation
