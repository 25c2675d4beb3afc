#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fsm/ActionArena.h"
#include "platform/fsm/MachineDefinition.h"
#include "platform/fsm/State.h"
#include "platform/fsm/Variables.h"
#include "platform/objects/Ref.h"

namespace platform {
class Clock;
class GameObject;
}  // namespace platform

namespace platform::fsm {

class Action;
class MachineLibrary;

// A running state machine made from a definition: its own states, action objects and variables.
//
// Rules:
// - Stopped, start-pending or in a state. RequestStart arms the machine: the next step (Update) or event
//   enters the start state first. Start / StartInState enter a state at once; Stop leaves the current state
//   (OnExit of every action entered) and stops.
// - Entering a state resets its actions and enters them in order. An event sent during a hook (by one of
//   this machine's actions, or by anything they call) makes its transition right after that hook returns:
//   the remaining actions of the old state are neither entered nor updated. The first such event wins.
//   Events sent while a state is being left are dropped; events without a transition are ignored.
// - Update is one step: events queued with SendEventNextStep are delivered first (when one changes the
//   state, the new state's actions wait for the next step); then every entered, unfinished action is
//   updated in order. Once every action of the state has finished, the state sends "FINISHED" (once per
//   visit; a state without actions finishes on entry).
// - A state's own transition for an event wins over a global one.
// - More than kMaxTransitionsPerStep state changes within one step (one Update, Start or outside event)
//   stop the machine with an error line: an endless loop ends there.
// - Stop, Start and RequestStart from inside a hook take effect right after that hook returns.
// - What an action hook throws is logged; the action then counts as finished.
class Machine {
    friend class Action;

  public:
    static constexpr int kMaxTransitionsPerStep = 100;

    Machine(std::shared_ptr<const MachineDefinition> definition, std::shared_ptr<MachineLibrary> library,
            Ref<GameObject> owner);
    ~Machine();
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;

    [[nodiscard]] const std::string& Name() const { return definition_->name; }
    [[nodiscard]] const MachineDefinition& Definition() const { return *definition_; }
    [[nodiscard]] const Ref<GameObject>& Owner() const { return owner_; }

    // Manual: only the owner's Update calls step it. Automatic: its component steps it every frame.
    [[nodiscard]] bool ManualUpdate() const { return manualUpdate_; }
    void SetManualUpdate(bool manual) { manualUpdate_ = manual; }

    [[nodiscard]] const std::vector<std::unique_ptr<State>>& States() const { return states_; }
    [[nodiscard]] const State* FindState(std::string_view name) const;
    [[nodiscard]] Variables& GetVariables() { return variables_; }
    [[nodiscard]] const Variables& GetVariables() const { return variables_; }
    [[nodiscard]] Variables& Globals();

    [[nodiscard]] bool IsRunning() const { return status_ == Status::Running; }
    [[nodiscard]] bool IsStartPending() const { return status_ == Status::StartPending; }
    // The state the machine is in; none (empty name) when it is not running.
    [[nodiscard]] const State* ActiveState() const;
    [[nodiscard]] const std::string& ActiveStateName() const;

    void RequestStart();
    void Start();
    // False (with an error line) when the machine has no such state.
    bool StartInState(std::string_view stateName);
    void Stop();
    void Update();
    void SendEvent(std::string_view eventName);
    // The same for the event at that index of the definition's events (-1: one no transition names).
    void SendEventAt(int eventIndex);
    void SendEventNextStep(std::string eventName);

  private:
    enum class Status : std::uint8_t { Stopped, StartPending, Running };
    enum class Deferred : std::uint8_t { None, Stop, Restart };

    void StartAt(int index);
    void EnterState(int index);
    void ExitCurrent();
    void UpdateActions();
    // Delivers the events queued for this step; true when the step ends there (the state changed, or the
    // machine stopped).
    bool DeliverQueuedEvents();
    void CheckFinished();
    void Request(int eventIndex);
    [[nodiscard]] int ResolveTransition(int eventIndex) const;
    // Runs pending transitions and deferred stops or restarts until none is left.
    void Settle();
    void Halt();
    // A transition, or a stop or restart asked for during a hook, waits: the walk of hooks ends.
    [[nodiscard]] bool Interrupted() const { return pendingTarget_ >= 0; }
    // A stop or restart asked for during a hook; events after it are void.
    void Defer(Deferred what, int state);
    // What pendingTarget_ holds while a deferred stop or restart waits and no transition does; never
    // without deferred_ set.
    static constexpr int kDeferredOnly = std::numeric_limits<int>::max();
    // What a step walks: each action with its finished flag, side by side.
    struct Slot {
        Action* action;
        bool finished;
        std::uint8_t hooks;  // the action's Hooks(): a hook its class leaves as the no-op is not called
    };
    // Runs one hook of an action; what it throws is logged and finishes the action. The caller holds
    // hookDepth_ raised.
    template <void (Action::*Hook)()>
    void CallHook(Slot& slot, const char* hookName);
    // Sets an action's finished flag (an action's Finish, or a hook that threw); one of an entered action of
    // the current state leaves unfinished_ one lower.
    void MarkFinished(bool& flag);
    void LogThrown(const Action& action, const char* hookName, const std::string& message) const;
    [[nodiscard]] std::string Describe() const;
    // What the machine's arena takes: its variables, its slots and every action made there.
    static std::size_t ArenaBytesFor(const MachineDefinition& definition, const MachineLibrary* library);

    // What every step reads comes first: the flags and counters within 48 bytes, then the current state's
    // first actions.
    Status status_ = Status::Stopped;
    Deferred deferred_ = Deferred::None;
    bool finishedSent_ = false;
    bool exiting_ = false;
    bool manualUpdate_ = true;
    bool eventsQueued_ = false;  // nextStepEvents_ holds some
    int current_ = -1;
    int pendingTarget_ = -1;  // the state to go to once the current hook returns, or kDeferredOnly
    int hookDepth_ = 0;
    int transitionsThisStep_ = 0;
    int deferredState_ = -1;        // restart target; -1 arms the start state
    std::uint32_t unfinished_ = 0;  // entered actions of the current state that have not finished
    Slot* currentSlots_ = nullptr;  // the current state's slots and their count
    std::uint32_t currentCount_ = 0;
    std::uint32_t entered_ = 0;  // actions of the current state entered in this visit
    // The current state's first actions, as in its slots: a step reaches them (and what they read) without
    // waiting for the slots.
    static constexpr std::size_t kNearActions = 4;
    std::array<Action*, kNearActions> nearActions_{};
    // The machine's variables lead its arena: a step asks for their first lines before its actions run.
    static constexpr std::size_t kVariableBytesAsked = 256;
    const std::byte* variableMemory_ = nullptr;
    std::uint32_t variableBytes_ = 0;

    std::vector<std::string> nextStepEvents_;

    std::shared_ptr<const MachineDefinition> definition_;
    std::shared_ptr<MachineLibrary> library_;
    Ref<GameObject> owner_;
    // The clock of the owner's world, handed to every action: the engine outlives every object of its world
    // and what they hold.
    const Clock* clock_ = nullptr;
    // One block for the machine's variables, its slots and then its actions state after state, sized for
    // all of them when the machine is made.
    std::shared_ptr<ActionArena> arena_;
    Variables variables_;
    Variables noGlobals_;  // stands in for the library's globals when the machine has no library
    std::vector<std::unique_ptr<State>> states_;
    // Each state's actions with their flags, in the arena just before the actions themselves. Made once (the
    // actions point at their flags).
    struct StateSlots {
        Slot* first = nullptr;
        std::uint32_t count = 0;
    };
    std::vector<StateSlots> stateSlots_;
};

}  // namespace platform::fsm
