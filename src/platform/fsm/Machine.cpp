/*
 * Runs a state machine over a shared definition: the constructor builds states, slots and actions,
 * and starts, stops, steps and events drive them. Hooks run with hookDepth_ raised; a stop, start
 * or transition asked for meanwhile is only noted in deferred_ or pendingTarget_, which ends an
 * enter or update walk early. Settle, reached only outside hooks, then carries out those notes by
 * leaving and entering states until none is left. The slot pointer, entered_ and unfinished_
 * describe the current visit, and CheckFinished turns a completed one into the finished event.
 */
#include "platform/fsm/Machine.h"

#include <algorithm>
#include <exception>
#include <new>
#include <unordered_set>
#include <utility>

#include "platform/fsm/Action.h"
#include "platform/fsm/MachineLibrary.h"
#include "platform/fsm/ParamBinder.h"
#include "platform/json/JsonDocument.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"

namespace platform::fsm {
namespace {

// ActiveStateName returns a reference, so the empty name has to outlive the call.
const std::string kNoState;

// One copy of each action type name for every action of every machine (main thread only, like the
// machines); the names are the registered types, a small set that lives as long as the program.
const std::string* SharedTypeName(const std::string& name) {
    // Never deleted, so the pointers outlast every action. An unordered_set keeps its elements in
    // place when it rehashes, so a later insert does not move a name already handed out.
    static auto* names = new std::unordered_set<std::string>();
    return &*names->insert(name).first;
}

std::size_t AuthoredActions(const MachineDefinition& definition) {
    std::size_t count = 0;
    for (const auto& entry : definition.states) count += entry.actions.size();
    return count;
}

}  // namespace

// Has to cover what the constructor places in the arena. Slots are counted for unregistered
// actions too, because the constructor allocates them before it tries to make the actions. One
// alignof(Slot) per state covers the padding before its slots: with 16-byte slots aligned to 8,
// three states with five actions in all add 80 + 24 bytes.
std::size_t Machine::ArenaBytesFor(const MachineDefinition& definition, const MachineLibrary* library) {
    std::size_t bytes = definition.variables.ArenaBytes() + AuthoredActions(definition) * sizeof(Slot) +
                        definition.states.size() * alignof(Slot);
    if (library) {
        for (const auto& entry : definition.states) {
            for (const auto& action : entry.actions) bytes += library->Actions().ArenaBytes(action.type);
        }
    }
    return bytes;
}

// The definition must not be null; the library may be. The arena is sized from the members because
// the parameters have been moved from by then, which relies on definition_ and library_ being
// declared before arena_, and arena_ before variables_.
Machine::Machine(std::shared_ptr<const MachineDefinition> definition, std::shared_ptr<MachineLibrary> library,
                 Ref<GameObject> owner)
    : definition_(std::move(definition)),
      library_(std::move(library)),
      owner_(std::move(owner)),
      arena_(std::make_shared<ActionArena>(ArenaBytesFor(*definition_, library_.get()))),
      variables_(definition_->variables, arena_) {
    // Without a live owner in a world, clock_ stays null and the actions are handed that null.
    if (const auto owner = owner_.Get()) {
        if (const World* world = owner->GetWorld()) clock_ = &world->clock();
    }
    if (const std::size_t bytes = definition_->variables.ArenaBytes(); bytes > 0) {
        variableMemory_ = arena_->Start();
        // Update prefetches this range in strides of 64: 100 bytes give offsets 0 and 64, while
        // 1000 bytes are capped at 256 and give four.
        variableBytes_ = static_cast<std::uint32_t>(std::min(bytes, kVariableBytesAsked));
    }
    stateSlots_.reserve(definition_->states.size());
    for (const auto& entry : definition_->states) {
        // Held by pointer so that the state_ of each action stays valid when states_ takes the
        // state over.
        auto state = std::make_unique<State>(entry.name);
        state->transitions_ = entry.transitions;
        // The state's slots, then its actions right after them: a step reads one stretch of the arena.
        StateSlots span;
        span.first = static_cast<Slot*>(arena_->Allocate(entry.actions.size() * sizeof(Slot), alignof(Slot)));
        for (const auto& actionEntry : entry.actions) {
            auto action = library_ ? library_->Actions().Make(actionEntry.type, arena_) : nullptr;
            if (!action) {
                Log::Error("#Fsm# " + Describe() + ": action class " + actionEntry.type +
                           " is not registered; skipped");
                continue;
            }
            action->typeName_ = SharedTypeName(actionEntry.type);
            action->machine_ = this;
            action->state_ = state.get();
            action->clock_ = clock_;
            ParamBinder binder(*actionEntry.params, variables_, Globals(), definition_.get());
            action->Describe(binder);
            // A binding error is only logged: the action still gets its slot and takes part in the
            // state.
            if (!binder.Ok())
                Log::Error("#Fsm# " + Describe() + ", " + actionEntry.type + ": " + binder.Error());
            // The count grows only here, so a skipped action leaves no hole: of three authored
            // actions with the second unregistered, slots 0 and 1 are filled and the count is 2.
            Slot* slot = new (span.first + span.count++) Slot{action.get(), false, action->Hooks()};
            action->finished_ = &slot->finished;
            state->actions_.push_back(std::move(action));
        }
        stateSlots_.push_back(span);
        states_.push_back(std::move(state));
    }
}

// OnExit is not called from here; a running machine gets its exit hooks only if it is stopped
// first.
Machine::~Machine() {
    // Whoever still holds an action (a pending callback) finds no machine instead of a dangling one.
    for (const auto& state : states_) {
        for (const auto& action : state->actions_) {
            action->machine_ = nullptr;
            action->state_ = nullptr;
            action->clock_ = nullptr;
            // Copied before the pointer is redirected, so an action held elsewhere keeps its
            // finished state without needing the machine's slot.
            action->ownFinished_ = *action->finished_;
            action->finished_ = &action->ownFinished_;
        }
    }
}

Variables& Machine::Globals() { return library_ ? library_->Globals() : noGlobals_; }

const State* Machine::FindState(std::string_view name) const {
    for (const auto& state : states_) {
        if (state->Name() == name) return state.get();
    }
    return nullptr;
}

const State* Machine::ActiveState() const {
    return status_ == Status::Running && current_ >= 0 ? states_[static_cast<std::size_t>(current_)].get()
                                                       : nullptr;
}

const std::string& Machine::ActiveStateName() const {
    const State* state = ActiveState();
    return state ? state->Name() : kNoState;
}

std::string Machine::Describe() const {
    const auto owner = owner_.Get();
    return "Machine " + definition_->name + (owner ? " on " + owner->name() : std::string());
}

template <void (Action::*Hook)()>
void Machine::CallHook(Slot& slot, const char* hookName) {
    GuardedOr([&] { (slot.action->*Hook)(); },
              [&](const std::string& message) {
                  LogThrown(*slot.action, hookName, message);
                  // Going through MarkFinished also lowers unfinished_; setting the flag alone
                  // would leave the count too high and the state would never finish.
                  MarkFinished(slot.finished);
              });
}

// --- the step ------------------------------------------------------------------------------------------

// The per-step walk calls each hook directly under one guard; a hook that throws is logged and finished,
// and the walk goes on after it.
void Machine::UpdateActions() {
    Slot* const slots = currentSlots_;
    const std::size_t count = std::min(entered_, currentCount_);
    std::size_t i = 0;
    ++hookDepth_;
    while (i < count) {
        const bool returned = GuardedOr(
            [&] {
                for (; i < count; ++i) {
                    Slot& slot = slots[i];
                    // Skipping an action without an update hook does not finish it: it still
                    // counts in unfinished_ until something marks it finished.
                    if (slot.finished || !(slot.hooks & Action::kUpdateHook)) continue;
                    (i < kNearActions ? nearActions_[i] : slot.action)->OnUpdate();
                    if (Interrupted()) return;
                }
            },
            [&](const std::string& message) {
                LogThrown(*slots[i].action, "OnUpdate", message);
                MarkFinished(slots[i].finished);
            });
        // Interrupted is tested as well because a hook can ask for a transition and then throw;
        // the old state's next action must not run after that.
        if (returned || Interrupted()) break;
        // `i` lives outside the guard, so after a throw it still names the action that threw. If
        // action 1 of 4 throws, the walk enters the guard again at 2.
        ++i;
    }
    --hookDepth_;
    if (Interrupted()) return;
    CheckFinished();
}

inline void Machine::CheckFinished() {
    if (unfinished_ > 0 || finishedSent_ || status_ != Status::Running || current_ < 0) return;
    // An entry cut short can have nothing unfinished and still not be complete, for instance with
    // one finished action entered out of three.
    if (entered_ < currentCount_) return;
    // Set even when no transition answers the event, so it is not requested again on every step of
    // this visit.
    finishedSent_ = true;
    Request(definition_->finishedEvent);
}

void Machine::MarkFinished(bool& flag) {
    if (flag) return;
    flag = true;
    const std::size_t entered = std::min(entered_, currentCount_);
    // The flag is looked up by address because an action can finish outside its visit, for example
    // from a late callback. Only an entered action of the current state was counted, so only that
    // one may lower the count.
    for (std::size_t i = 0; i < entered; ++i) {
        if (&currentSlots_[i].finished == &flag) {
            --unfinished_;
            return;
        }
    }
}

// --- public operations ---------------------------------------------------------------------------------

void Machine::RequestStart() {
    if (hookDepth_ > 0) {
        Defer(Deferred::Restart, -1);
        return;
    }
    // Halt also drops the events queued so far; those queued while the start is pending are kept
    // by StartAt.
    Halt();
    status_ = Status::StartPending;
}

void Machine::Start() { StartAt(definition_->startState); }

bool Machine::StartInState(std::string_view stateName) {
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]->Name() == stateName) {
            // Inside a hook the start is only deferred, yet the result is already true.
            StartAt(static_cast<int>(i));
            return true;
        }
    }
    // An unknown name leaves the machine as it was, even in the middle of a run.
    Log::Error("#Fsm# " + Describe() + " has no state named " + std::string(stateName));
    return false;
}

void Machine::Stop() {
    if (hookDepth_ > 0) {
        Defer(Deferred::Stop, -1);
        return;
    }
    Halt();
}

void Machine::Update() {
    if (hookDepth_ > 0) return;  // an action does not step its own machine
    transitionsThisStep_ = 0;
    if (status_ != Status::Running) {
        // Entering uses up the step: the new actions get their first OnUpdate at the next Update.
        if (status_ == Status::StartPending) StartAt(definition_->startState);
        return;
    }
    if (eventsQueued_ && DeliverQueuedEvents()) return;
    // The actions' own memory is a read away already; their variables would be two.
    for (std::uint32_t offset = 0; offset < variableBytes_; offset += 64)
        __builtin_prefetch(variableMemory_ + offset);
    UpdateActions();
    if (Interrupted()) Settle();
}

bool Machine::DeliverQueuedEvents() {
    eventsQueued_ = false;
    // The queue is moved out before delivery, so events that hooks queue meanwhile wait for the
    // next step, and a Halt that clears the member does not disturb this loop.
    const auto events = std::exchange(nextStepEvents_, {});
    const int before = current_;
    bool changed = false;
    for (const auto& eventName : events) {
        Request(definition_->EventIndex(eventName));
        // Noted before Settle because a transition from a state to itself leaves current_ equal to
        // `before`.
        changed = changed || pendingTarget_ >= 0;
        // Settled one by one, so a later event is resolved in the state the earlier one led to.
        Settle();
        if (status_ != Status::Running) return true;
    }
    return changed || current_ != before;
}

void Machine::SendEvent(std::string_view eventName) { SendEventAt(definition_->EventIndex(eventName)); }

void Machine::SendEventAt(int eventIndex) {
    if (exiting_) return;
    if (hookDepth_ > 0) {
        if (status_ == Status::Running) Request(eventIndex);
        return;
    }
    if (status_ == Status::Stopped) return;
    transitionsThisStep_ = 0;
    if (status_ == Status::StartPending) {
        // StartAt settles completely, so the event goes to whichever state the start ended in. If
        // the start ended stopped or armed again, the event is dropped.
        StartAt(definition_->startState);
        if (status_ != Status::Running) return;
    }
    Request(eventIndex);
    Settle();
}

void Machine::SendEventNextStep(std::string eventName) {
    if (status_ == Status::Stopped) return;
    nextStepEvents_.push_back(std::move(eventName));
    eventsQueued_ = true;
}

// --- processing ----------------------------------------------------------------------------------------

void Machine::StartAt(int index) {
    if (hookDepth_ > 0) {
        Defer(Deferred::Restart, index);
        return;
    }
    transitionsThisStep_ = 0;  // a start from outside is a step of its own
    // Events queued for the next step while the start was pending still arrive at that step.
    auto queued =
        status_ == Status::StartPending ? std::exchange(nextStepEvents_, {}) : std::vector<std::string>{};
    // Halt empties the queue, which is why the kept events were moved out first and are put back
    // afterwards. Starting a machine that is already running loses its queue.
    Halt();
    nextStepEvents_ = std::move(queued);
    eventsQueued_ = !nextStepEvents_.empty();
    EnterState(index);
    // Checked before Settle so that a state without actions is left in the same call: A, B and C
    // chained by the finished event, with A and B empty, end in C after two transitions.
    if (!Interrupted()) CheckFinished();
    Settle();
}

void Machine::EnterState(int index) {
    status_ = Status::Running;
    current_ = index;
    // The index is not checked here, so callers must pass that of an existing state.
    const StateSlots& span = stateSlots_[static_cast<std::size_t>(index)];
    currentSlots_ = span.first;
    currentCount_ = span.count;
    // A state with two actions leaves older pointers in entries 2 and 3; the update walk stops at
    // the count and does not read them.
    for (std::size_t i = 0; i < std::min<std::size_t>(span.count, kNearActions); ++i)
        nearActions_[i] = span.first[i].action;
    entered_ = 0;
    unfinished_ = 0;
    finishedSent_ = false;
    ++hookDepth_;
    for (std::size_t i = 0; i < currentCount_; ++i) {
        Slot& slot = currentSlots_[i];
        slot.finished = false;
        // Raised before the hook so that an action finishing inside its own OnEnter is found by
        // MarkFinished. It also bounds the exit: if the second of four actions asks for a
        // transition, entered_ is 2 and only the first two get OnExit.
        entered_ = static_cast<std::uint32_t>(i + 1);
        ++unfinished_;
        if (!(slot.hooks & Action::kEnterHook)) continue;
        CallHook<&Action::OnEnter>(slot, "OnEnter");
        if (Interrupted()) break;
    }
    --hookDepth_;
}

void Machine::ExitCurrent() {
    if (current_ < 0) return;
    // Zeroed before the hooks run, so a second call in the same visit runs none. That happens when
    // an exit hook stops the machine: Settle then calls Halt, which comes back here.
    const std::size_t count = std::min(std::exchange(entered_, 0), currentCount_);
    exiting_ = true;
    ++hookDepth_;
    for (std::size_t i = 0; i < count; ++i) {
        // This walk does not test Interrupted: each entered action with an exit hook gets its
        // OnExit, even if an earlier one asked for a stop.
        if (currentSlots_[i].hooks & Action::kExitHook) CallHook<&Action::OnExit>(currentSlots_[i], "OnExit");
    }
    --hookDepth_;
    exiting_ = false;
}

void Machine::Defer(Deferred what, int state) {
    // The latest request wins: a Stop followed by a Start in the same hook restarts the machine.
    deferred_ = what;
    deferredState_ = state;
    // The marker makes Interrupted true, so the hook walk ends. A transition target already noted
    // may stay, because Settle looks at deferred_ first and Halt then clears it.
    if (pendingTarget_ < 0) pendingTarget_ = kDeferredOnly;
}

void Machine::Request(int eventIndex) {
    if (pendingTarget_ >= 0) return;  // the state is already being left
    pendingTarget_ = ResolveTransition(eventIndex);
}

// The definition's tables: every machine of the definition reads the same memory, which stays in the cache.
int Machine::ResolveTransition(int eventIndex) const {
    // A negative index resolves to no transition. Any other index must lie within the table, which
    // is read without a bounds check.
    if (eventIndex < 0) return -1;
    // While in a state, only that state's table is read, with no second look at globalTargets; a
    // global transition works there only if the definition has put it into that table.
    const auto& targets = current_ >= 0 ? definition_->states[static_cast<std::size_t>(current_)].targets
                                        : definition_->globalTargets;
    return targets[static_cast<std::size_t>(eventIndex)];
}

void Machine::Settle() {
    while (true) {
        if (deferred_ != Deferred::None) {
            const bool restart = deferred_ == Deferred::Restart;
            const int target = deferredState_;
            // Cleared before Halt and EnterState, so that what is found here on the next round was
            // asked for by the newly entered state.
            deferred_ = Deferred::None;
            deferredState_ = -1;
            Halt();
            if (!restart) return;
            if (target < 0) {
                status_ = Status::StartPending;
                return;
            }
            EnterState(target);
            if (!Interrupted()) CheckFinished();
            continue;
        }
        if (pendingTarget_ < 0 || status_ != Status::Running) {
            pendingTarget_ = -1;
            return;
        }
        // Tested before counting: changes 1 to 100 are carried out, and the request for the 101st
        // stops the machine.
        if (transitionsThisStep_ >= kMaxTransitionsPerStep) {
            // Logged before Halt, which resets current_ and with it the state name.
            Log::Error("#Fsm# " + Describe() + " changed state more than " +
                       std::to_string(kMaxTransitionsPerStep) + " times in one step (last state " +
                       ActiveStateName() + "); stopped");
            Halt();
            return;
        }
        ++transitionsThisStep_;
        // Cleared before the hooks run; otherwise Interrupted would end the new state's entry
        // after its first hook, and Request would ignore its events.
        const int target = std::exchange(pendingTarget_, -1);
        ExitCurrent();
        if (deferred_ != Deferred::None) continue;  // an exit hook stopped or restarted the machine
        EnterState(target);
        if (!Interrupted()) CheckFinished();
    }
}

void Machine::Halt() {
    // Exit hooks run first, while status and slots still describe the state being left. On a
    // machine that is not running, no hook is called and only the fields are reset.
    if (status_ == Status::Running) ExitCurrent();
    status_ = Status::Stopped;
    current_ = -1;
    currentSlots_ = nullptr;
    currentCount_ = 0;
    pendingTarget_ = -1;
    // Whatever the exit hooks asked for is void: the machine is stopped now.
    deferred_ = Deferred::None;
    nextStepEvents_.clear();
    eventsQueued_ = false;
}

void Machine::LogThrown(const Action& action, const char* hookName, const std::string& message) const {
    Log::Exception("#Fsm# " + Describe() + ", action " + action.TypeName() + " threw in " + hookName + ": " +
                   message);
}

}  // namespace platform::fsm
