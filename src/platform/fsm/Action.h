#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/objects/Ref.h"
#include "platform/time/Clock.h"

namespace platform {
class DiContainer;
class GameObject;
}  // namespace platform

namespace platform::fsm {

class EventParam;
class Machine;
class ParamVisitor;
class State;

// One step of a state's work: a small class registered by name (ActionRegistry) and authored in machine
// files with its parameters.
//
// Lifecycle per visit of its state: OnEnter when the state is entered (actions in order), OnUpdate on every
// step of the machine while the action has not finished, OnExit when the state is left (only for actions
// that were entered). Finish() marks the action done; once every action of the state is done the state
// sends "FINISHED". SendEvent reaches the action's own machine: during a hook the transition happens right
// after the hook returns (remaining actions of the old state are not entered or updated); from elsewhere
// (a callback) at once. Services arrive through Inject, called by the machine's owner when it sets up.
class Action : public std::enable_shared_from_this<Action> {
  public:
    Action() = default;
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
    virtual ~Action() = default;

    virtual void OnEnter() {}
    virtual void OnUpdate() {}
    virtual void OnExit() {}
    // Names the parameters (see ParamVisitor).
    virtual void Describe(ParamVisitor& visitor) { (void)visitor; }
    virtual void Inject(DiContainer& container) { (void)container; }

    void Finish();
    [[nodiscard]] bool IsFinished() const { return *finished_; }

    // The name the action was registered and authored under.
    [[nodiscard]] const std::string& TypeName() const { return *typeName_; }
    // The machine and state that hold the action; null once the machine is gone.
    [[nodiscard]] Machine* GetMachine() const { return machine_; }
    [[nodiscard]] const State* GetState() const { return state_; }
    // The scene object that carries the machine.
    [[nodiscard]] Ref<GameObject> Owner() const;

    // Sends an event to the action's own machine (nothing once the machine is gone).
    void SendEvent(std::string_view eventName) const;
    // The same for an event parameter; a name bound with the machine goes by its index, without a lookup.
    void SendEvent(const EventParam& event) const;
    // Which of the three hooks a class overrides (an inherited override counts): a machine calls no hook the
    // class leaves as the no-op of this base.
    enum Hook : std::uint8_t { kEnterHook = 1, kUpdateHook = 2, kExitHook = 4, kAllHooks = 7 };
    template <class T>
    static constexpr std::uint8_t HooksOf() {
        using BaseHook = void (Action::*)();
        return (std::is_same_v<decltype(&T::OnEnter), BaseHook> ? 0 : kEnterHook) |
               (std::is_same_v<decltype(&T::OnUpdate), BaseHook> ? 0 : kUpdateHook) |
               (std::is_same_v<decltype(&T::OnExit), BaseHook> ? 0 : kExitHook);
    }
    // What HooksOf told for the action's class; every hook for an action made without its class known.
    [[nodiscard]] std::uint8_t Hooks() const { return hooks_; }

    // The owner's engine frame delta, scaled or real; 0 without an engine.
    [[nodiscard]] float DeltaTime(bool realTime = false) const {
        if (!clock_) return 0.0f;
        return realTime ? clock_->unscaledDeltaTime() : clock_->deltaTime();
    }

  private:
    friend class Machine;
    friend class ActionRegistry;  // sets hooks_ for the classes it makes

    // What a step reads (the clock, the flag) sits in the action's first cache line, beside its vtable
    // pointer; the action's own parameters follow right after these few words.
    //
    // The owner's engine clock, read directly on every step; the machine clears it with machine_.
    const Clock* clock_ = nullptr;
    // The flag in the machine's slot beside the action's pointer while a machine holds it, so the machine's
    // per-step walk reads no action it does not run; the action's own flag otherwise.
    bool* finished_ = &ownFinished_;
    Machine* machine_ = nullptr;  // the machine owns the action and clears this when it goes
    const State* state_ = nullptr;
    // One shared copy per type name, kept for the life of the program (see Machine).
    const std::string* typeName_ = &kNoTypeName;
    bool ownFinished_ = false;
    std::uint8_t hooks_ = kAllHooks;

    static const std::string kNoTypeName;
};

}  // namespace platform::fsm
