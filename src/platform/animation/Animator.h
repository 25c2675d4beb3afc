#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/subscription/Subscription.h"

namespace platform::animation {

// One playable state of an animator and how long it plays, in seconds.
struct AnimatorState {
    std::string name;
    float length = 0;

    template <class V>
    void Describe(V& v) {
        v("name", name);
        v("length", length);
    }
};

// A stand-in for a model's animator: named states with their lengths from the template, one playing state
// per layer, triggers and bool, int and float parameters. The played state of a layer advances with the
// frame's scaled time; once its length has elapsed the animation-finished signal is raised once, with the
// state's name. A trigger that names a state plays it on layer 0; any other trigger stays set until reset.
// Scene fields: "states" ([{ "name": "Walk", "length": 1.2 }]) and "defaultState" (played on waking and on
// Rebind; none when empty). State behaviours (StateMachineBehaviour components on the same object) hear
// their state being entered and left.
class Animator : public Cloneable<Animator> {
  public:
    static constexpr std::string_view kTypeName = "Animator";
    using FinishedHandler = std::function<void(const std::string& state)>;

    std::vector<AnimatorState> states;
    std::string defaultState;

    template <class V>
    void Describe(V& v) {
        v("states", states);
        v("defaultState", defaultState);
    }

    Animator() = default;
    // A copy plays nothing yet and has no listeners.
    Animator(const Animator& other)
        : Cloneable(other), states(other.states), defaultState(other.defaultState) {}

    void Awake() override { Rebind(); }
    void Update() override { Advance(CurrentDeltaTime()); }

    // Plays `state` on `layer` from `normalizedTime` (0 .. 1 of its length). An unknown state is logged and
    // changes nothing.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    [[nodiscard]] bool GetTrigger(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
    [[nodiscard]] bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value) { ints_[std::string(name)] = value; }
    [[nodiscard]] int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
    [[nodiscard]] float GetFloat(std::string_view name) const;
    // Back to the template's state: parameters and triggers cleared, every layer stopped, the default state
    // playing from its start.
    void Rebind();

    // The state playing on `layer`, or empty.
    [[nodiscard]] std::string CurrentState(int layer = 0) const;
    // Seconds into the state playing on `layer`.
    [[nodiscard]] float CurrentTime(int layer = 0) const;
    [[nodiscard]] Subscription OnAnimationFinished(FinishedHandler handler);

    // Moves every layer `deltaTime` seconds on (the frame update does this with the frame's delta).
    void Advance(float deltaTime);

  private:
    struct Layer {
        std::string state;
        float length = 0;
        float time = 0;
        bool finished = false;
    };
    class Listeners;

    [[nodiscard]] const AnimatorState* FindState(std::string_view name) const;
    [[nodiscard]] float CurrentDeltaTime() const;
    void RaiseFinished(const std::string& state);
    // Calls the enter or exit hook of every state behaviour on this object attached to `state`.
    void NotifyBehaviours(const std::string& state, int layer, bool entering);

    std::map<int, Layer> layers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, float, std::less<>> floats_;
    std::vector<std::string> triggers_;
    std::shared_ptr<Listeners> listeners_;
};

}  // namespace platform::animation
