/*
 * Drives machines built from short JSON texts and compares the active state and the probes' trace
 * after the calls. Control enters through Start, RequestStart, StartInState, Update, SendEvent and
 * Stop, and one such call may carry a machine through several states before it returns. The tests
 * fix the order of the enter, update and exit hooks, the moment FINISHED is sent, and what happens
 * when a hook throws, stops the machine or sends an event. Later ones hold actions and variables
 * after their machine is gone, and check which hooks a class is counted as having.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/fsm/FsmTestSupport.h"
#include "platform/fsm/Machine.h"
#include "platform/fsm/actions/Compare.h"
#include "platform/fsm/actions/SetValue.h"
#include "platform/fsm/actions/Wait.h"
#include "platform/log/LogCapture.h"

namespace platform::fsm {
namespace {

using namespace testing;

struct MachineTest : ::testing::Test, FsmFixture {};

TEST_F(MachineTest, FinishedChainsThroughStatesInOneStep) {
    // A's only action finishes on entry, B has none, and C's probe does not finish, so C's
    // transition back to A is not taken and the chain ends there.
    auto machine = Make(R"({"states": [
        {"name": "A", "actions": [{"type": "Probe", "params": {"tag": "a", "finish": true}}], "transitions": {"FINISHED": "B"}},
        {"name": "B", "transitions": {"FINISHED": "C"}},
        {"name": "C", "actions": [{"type": "Probe", "params": {"tag": "c"}}], "transitions": {"FINISHED": "A"}}]})");
    ASSERT_NE(machine, nullptr);
    machine->Start();
    EXPECT_EQ(machine->ActiveStateName(), "C");  // B has no actions, so it finishes on entry
    EXPECT_EQ(trace, (Trace{"enter:a", "exit:a", "enter:c"}));
}

TEST_F(MachineTest, EventSentDuringEnterLeavesRightAfterThatHookWithoutEnteringTheRest) {
    auto machine = Make(R"({"states": [
        {"name": "A", "actions": [{"type": "Probe", "params": {"tag": "a1", "onEnter": "GO"}},
                                  {"type": "Probe", "params": {"tag": "a2"}}], "transitions": {"GO": "B"}},
        {"name": "B", "actions": [{"type": "Probe", "params": {"tag": "b"}}]}]})");
    machine->Start();
    EXPECT_EQ(machine->ActiveStateName(), "B");
    // a2 was not entered, so it gets no exit hook either: exits match the enters that happened.
    EXPECT_EQ(trace, (Trace{"enter:a1", "exit:a1", "enter:b"}));
}

TEST_F(MachineTest, EventSentDuringUpdateSkipsTheRemainingUpdates) {
    auto machine = Make(R"({"states": [
        {"name": "A", "actions": [{"type": "Probe", "params": {"tag": "a1", "onUpdate": "GO"}},
                                  {"type": "Probe", "params": {"tag": "a2"}}], "transitions": {"GO": "B"}},
        {"name": "B"}]})");
    machine->Start();
    // Drops the enter lines, so the trace compared below holds only what the update caused.
    trace.clear();
    machine->Update();
    EXPECT_EQ(machine->ActiveStateName(), "B");
    // a2 missed its update but had been entered, so it still gets its exit.
    EXPECT_EQ(trace, (Trace{"update:a1", "exit:a1", "exit:a2"}));
}

TEST_F(MachineTest, UnhandledEventsAreIgnored) {
    auto machine = Make(
        R"({"states": [{"name": "A", "actions": [{"type": "Probe", "params": {"tag": "a", "onEnter": "NOPE"}},
                                                               {"type": "Probe", "params": {"tag": "b"}}]}]})");
    machine->Start();
    // One unknown event comes from a hook and one from outside. The first does not cut the
    // entering short, so b is entered after it.
    machine->SendEvent("ALSO_NOPE");
    EXPECT_EQ(machine->ActiveStateName(), "A");
    EXPECT_EQ(trace, (Trace{"enter:a", "enter:b"}));
}

TEST_F(MachineTest, GlobalTransitionsApplyFromAnyStateButAStatesOwnTransitionWins) {
    auto machine = Make(R"({"globalTransitions": {"RESET": "A", "JUMP": "C"},
        "states": [{"name": "A"}, {"name": "B", "transitions": {"RESET": "C"}}, {"name": "C"}]})");
    // B maps RESET to C itself, which beats the global RESET to A. C has no mapping of its own, so
    // the second RESET takes the global one, and JUMP then leads from A to C.
    machine->StartInState("B");
    machine->SendEvent("RESET");
    EXPECT_EQ(machine->ActiveStateName(), "C");
    machine->SendEvent("RESET");
    EXPECT_EQ(machine->ActiveStateName(), "A");
    machine->SendEvent("JUMP");
    EXPECT_EQ(machine->ActiveStateName(), "C");
}

TEST_F(MachineTest, UpdatesUnfinishedActionsUntilAllFinishThenSendsFinishedOnce) {
    auto machine = Make(R"({"states": [
        {"name": "A", "actions": [{"type": "Probe", "params": {"tag": "one", "updates": 1}},
                                  {"type": "Probe", "params": {"tag": "two", "updates": 2}}], "transitions": {"FINISHED": "B"}},
        {"name": "B", "actions": [{"type": "Probe", "params": {"tag": "b"}}]}]})");
    machine->Start();
    trace.clear();
    machine->Update();
    EXPECT_EQ(machine->ActiveStateName(), "A");
    machine->Update();
    EXPECT_EQ(machine->ActiveStateName(), "B");
    // The first update finishes one; the second updates only two, finishes it, and moves to B
    // within the same call. Both get their exit in listed order, no matter when they finished.
    EXPECT_EQ(trace, (Trace{"update:one", "update:two", "update:two", "exit:one", "exit:two", "enter:b"}));
}

TEST_F(MachineTest, StateWithoutFinishedTransitionStaysOnceDone) {
    auto machine = Make(
        R"({"states": [{"name": "A", "actions": [{"type": "Probe", "params": {"tag": "a", "finish": true}}]}]})");
    machine->Start();
    machine->Update();
    EXPECT_EQ(machine->ActiveStateName(), "A");
    EXPECT_EQ(trace, (Trace{"enter:a"}));  // a finished action is not updated
}

TEST_F(MachineTest, RequestedStartEntersTheStartStateAtTheNextStepOrEvent) {
    auto machine = Make(R"({"startState": "B", "states": [{"name": "A"},
        {"name": "B", "actions": [{"type": "Probe", "params": {"tag": "b"}}], "transitions": {"GO": "A"}}]})");
    // Only marks the start as pending: no hook runs until the next call that drives the machine.
    machine->RequestStart();
    EXPECT_TRUE(machine->IsStartPending());
    EXPECT_TRUE(trace.empty());
    machine->Update();
    EXPECT_EQ(machine->ActiveStateName(), "B");
    EXPECT_EQ(trace, (Trace{"enter:b"}));  // the first step only enters

    machine->RequestStart();
    // The machine was already in B, so the pending start leaves B and enters it again before GO is
    // handled, and GO then leads to A. The event is not lost to the restart.
    machine->SendEvent("GO");
    EXPECT_EQ(machine->ActiveStateName(), "A");
    EXPECT_EQ(trace, (Trace{"enter:b", "exit:b", "enter:b", "exit:b"}));
}

TEST_F(MachineTest, StoppedMachineIgnoresStepsAndEvents) {
    auto machine = Make(R"({"states": [{"name": "A", "actions": [{"type": "Probe", "params": {"tag": "a"}}],
                                        "transitions": {"GO": "A"}}]})");
    machine->Start();
    machine->Stop();
    machine->Update();
    // GO leads from A back to A, so a stopped machine that still heard it would add another
    // enter:a to the trace.
    machine->SendEvent("GO");
    EXPECT_FALSE(machine->IsRunning());
    EXPECT_EQ(machine->ActiveStateName(), "");
    EXPECT_EQ(trace, (Trace{"enter:a", "exit:a"}));
}

TEST_F(MachineTest, RunawayLoopStopsTheMachineWithOneErrorLine) {
    // Neither state has actions, so each finishes on entry and sends the machine to the other
    // without end. The limit turns this into a stopped machine and an error line; without it,
    // Start would not return.
    auto machine = Make(R"({"name": "Loop", "states": [{"name": "A", "transitions": {"FINISHED": "B"}},
                                                        {"name": "B", "transitions": {"FINISHED": "A"}}]})");
    LogCapture log;
    machine->Start();
    EXPECT_FALSE(machine->IsRunning());
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.ContainsSubstring("Machine Loop changed state more than 100 times in one step"));

    // The limit counts per step: a long but finite chain in later steps still runs.
    auto chain = Make(
        R"({"states": [{"name": "A", "actions": [{"type": "Probe", "params": {"tag": "a", "updates": 1}}],
                                       "transitions": {"FINISHED": "B"}}, {"name": "B", "transitions": {"FINISHED": "A"}}]})");
    chain->Start();
    // One update makes two changes, A to B and B back to A, so 150 updates make 300. That is three
    // times the limit in total, but only two in any one step.
    for (int i = 0; i < 150; ++i) chain->Update();
    EXPECT_TRUE(chain->IsRunning());
    EXPECT_EQ(log.Count(LogType::Error), 1);
}

TEST_F(MachineTest, ThrowingActionIsLoggedAndCountsAsFinished) {
    // The second round throws an int, which is no std::exception, so the machine must catch
    // whatever type a hook throws. Either way A's only action then counts as done, and FINISHED
    // leads to B within Start.
    for (const bool plain : {false, true}) {
        SCOPED_TRACE(plain);
        auto machine = Make(
            std::string(R"({"states": [{"name": "A", "actions": [{"type": "Thrower", "params": {"plain": )") +
            (plain ? "true" : "false") + R"(}}], "transitions": {"FINISHED": "B"}}, {"name": "B"}]})");
        LogCapture log;
        machine->Start();
        EXPECT_EQ(machine->ActiveStateName(), "B");
        EXPECT_EQ(log.Count(LogType::Exception), 1);
        EXPECT_TRUE(log.ContainsSubstring("action Thrower threw in OnEnter"));
    }
}

TEST_F(MachineTest, AnUpdateThatThrowsFinishesItsActionAndTheStepGoesOn) {
    struct UpdateThrower : Action {
        void OnUpdate() override { throw std::runtime_error("broken update"); }
    };
    library->Actions().Register<UpdateThrower>("UpdateThrower");
    auto machine = Make(
        R"({"states": [{"name": "A", "actions": [{"type": "UpdateThrower"}, {"type": "Probe", "params": {"tag": "a", "updates": 2}},
                                                               {"type": "UpdateThrower"}], "transitions": {"FINISHED": "B"}}, {"name": "B"}]})");
    LogCapture log;
    machine->Start();
    trace.clear();
    // Both throwers fail in this one update, which gives two exceptions, and the probe between
    // them still gets its turn. It needs two updates, so A is left only at the next one.
    machine->Update();
    EXPECT_EQ(trace, (Trace{"update:a"}));  // between the two throwers
    EXPECT_EQ(log.Count(LogType::Exception), 2);
    EXPECT_TRUE(log.ContainsSubstring("action UpdateThrower threw in OnUpdate: broken update"));
    machine->Update();
    EXPECT_EQ(log.Count(LogType::Exception), 2);  // finished throwers are not updated again
    EXPECT_EQ(machine->ActiveStateName(), "B");
}

// Finished flags are counted: an action finished twice (by itself, then by its throw) counts once, and
// flags left from an earlier visit count for nothing.
TEST_F(MachineTest, FinishedIsSentOnceEveryActionOfThisVisitHasFinished) {
    // Sets its finished flag and then throws, which finishes it again. Were that counted twice,
    // entering A would reach three, 2 for this action and 1 for b, and FINISHED would be sent
    // while a is still unfinished.
    struct FinishThenThrow : Action {
        void OnEnter() override {
            Finish();
            throw std::runtime_error("after finishing");
        }
    };
    library->Actions().Register<FinishThenThrow>("FinishThenThrow");
    auto machine = Make(R"({"states": [
        {"name": "A", "actions": [{"type": "FinishThenThrow"}, {"type": "Probe", "params": {"tag": "a", "updates": 1}},
                                  {"type": "Probe", "params": {"tag": "b", "finish": true}}], "transitions": {"FINISHED": "B"}},
        {"name": "B", "actions": [{"type": "Probe", "params": {"tag": "c", "updates": 1}}], "transitions": {"FINISHED": "A"}}]})");
    LogCapture log;
    machine->Start();
    std::vector<std::string> states{machine->ActiveStateName()};
    // Each update finishes the one probe still open and so changes state once. If flags from an
    // earlier visit still counted, the second visit to B would end as soon as it began and the
    // states would not alternate.
    for (int i = 0; i < 4; ++i) {
        machine->Update();
        states.push_back(machine->ActiveStateName());
    }
    EXPECT_EQ(states, (std::vector<std::string>{"A", "B", "A", "B", "A"}));
    // A is entered three times, at the start and in the second and fourth updates, and its first
    // action throws once on each entry.
    EXPECT_EQ(log.Count(LogType::Exception), 3);
}

TEST_F(MachineTest, StopFromInsideAHookTakesEffectAfterIt) {
    // The stop request comes from outside code the action calls (a wrapper disabling its own machine).
    struct Stopper : Action {
        // Called while the machine is still entering A, so the stop has to wait until this hook
        // has returned.
        void OnEnter() override { GetMachine()->Stop(); }
    };
    library->Actions().Register<Stopper>("Stopper");
    auto machine = Make(R"({"states": [{"name": "A", "actions": [{"type": "Probe", "params": {"tag": "a"}},
                                                               {"type": "Stopper"}, {"type": "Probe", "params": {"tag": "b"}}]}]})");
    machine->Start();
    EXPECT_FALSE(machine->IsRunning());
    // b is not entered after the stop and so has no exit; a had been entered and gets one.
    EXPECT_EQ(trace, (Trace{"enter:a", "exit:a"}));
}

TEST_F(MachineTest, EventsFromCallbacksTransitionAtOnceAndOutliveTheMachineSafely) {
    auto machine = Make(R"({"states": [{"name": "A", "actions": [{"type": "Wait", "params": {"time": 5}}],
                                        "transitions": {"DONE": "B"}}, {"name": "B"}]})");
    machine->Start();
    // A copy of the shared pointer, not a reference into the state, so the action lives on when
    // the machine is reset below.
    const std::shared_ptr<Action> held = machine->States()[0]->Actions()[0];
    // Sent from outside any hook, so there is none to wait for and the transition is complete when
    // the call returns.
    held->SendEvent("DONE");
    EXPECT_EQ(machine->ActiveStateName(), "B");
    // A has been left by now, so finishing its action does not move the machine; the flag it sets
    // is read again once the machine is gone.
    held->Finish();
    machine.reset();
    EXPECT_EQ(held->GetMachine(), nullptr);
    EXPECT_TRUE(held->IsFinished());  // the flag the machine kept for it comes along
    held->SendEvent("DONE");          // nothing to reach, nothing to crash
    held->Finish();
}

TEST_F(MachineTest, IntrospectionListsStatesAndActionsInOrder) {
    auto machine = Make(
        R"({"states": [{"name": "First", "actions": [{"type": "Wait", "params": {"time": 1}},
            {"type": "Log", "params": {"text": "first"}}]}, {"name": "Second"}]})");
    ASSERT_EQ(machine->States().size(), 2u);
    EXPECT_EQ(machine->States()[1]->Name(), "Second");
    const auto& actions = machine->States()[0]->Actions();
    ASSERT_EQ(actions.size(), 2u);
    // The cast tells actions apart by their class, while TypeName gives the name used in the
    // document.
    EXPECT_NE(std::dynamic_pointer_cast<actions::Wait>(actions[0]), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<actions::Wait>(actions[1]), nullptr);
    EXPECT_EQ(actions[1]->TypeName(), "Log");
    EXPECT_EQ(actions[0]->GetState(), machine->States()[0].get());

    EXPECT_TRUE(machine->StartInState("Second"));
    EXPECT_EQ(machine->ActiveStateName(), "Second");
    LogCapture log;
    // An unknown state name gives a false result and a log line, not an exception.
    EXPECT_FALSE(machine->StartInState("Third"));
    EXPECT_TRUE(log.ContainsSubstring("has no state named Third"));
}

TEST_F(MachineTest, VariablesAreFoundByNameAndKindOnly) {
    // Make would read the text anew for each machine. The definition is kept here because the end
    // of the test builds a second machine from the same one.
    const auto definition = Define(R"({"variables": [{"name": "Count", "type": "int", "value": 3},
        {"name": "Speed", "type": "float"}, {"name": "Spot", "type": "vector3", "value": [1, 2, 3]},
        {"name": "Turn", "type": "quaternion", "value": {"x": 0, "y": 0, "z": 0, "w": 1}},
        {"name": "Target", "type": "gameObject"}], "states": [{"name": "A"}]})");
    Machine machine(definition, library, nullptr);
    auto& variables = machine.GetVariables();
    ASSERT_NE(variables.Find<int>("Count"), nullptr);
    EXPECT_EQ(variables.Find<int>("Count")->value, 3);
    // The right name with the wrong kind gives null, just as a missing name does, so callers must
    // check the result before using it.
    EXPECT_EQ(variables.Find<float>("Count"), nullptr);
    EXPECT_EQ(variables.Find<int>("Missing"), nullptr);
    EXPECT_EQ(variables.Find<float>("Speed")->value, 0.0f);
    EXPECT_EQ(variables.Find<Vector3>("Spot")->value, (Vector3{1, 2, 3}));
    EXPECT_NE(variables.Find<Quaternion>("Turn"), nullptr);
    EXPECT_NE(variables.Find<Ref<GameObject>>("Target"), nullptr);

    // Machines of one file hold their own variables.
    Machine other(definition, library, nullptr);
    // The other machine keeps its 3, which shows that the definition only supplies starting values
    // and that writes stay within one machine.
    variables.Find<int>("Count")->value = 9;
    EXPECT_EQ(other.GetVariables().Find<int>("Count")->value, 3);
}

// A machine's variables and its actions share its memory; whoever still holds one after the machine has
// gone (a callback, a wrapper's lookup) reads and writes it safely, and the last holder frees it.
TEST_F(MachineTest, VariablesAndActionsHeldBeyondTheirMachineStayUsable) {
    // The texts are too long for a string's inline buffer, so using Label after the machine has
    // gone also touches memory that the string itself allocated.
    auto machine = Make(R"({"variables": [{"name": "Label", "type": "string",
                                           "value": "a label long enough to live outside the string itself"},
                                          {"name": "Count", "type": "int", "value": 2}],
        "states": [{"name": "A", "actions": [
            {"type": "SetStringValue", "params": {"variable": {"var": "Label"}, "value": "set on entry, and long too"}},
            {"type": "Wait", "params": {"time": 5}}]}]})");
    ASSERT_NE(machine, nullptr);
    machine->Start();
    auto label = machine->GetVariables().Find<std::string>("Label");
    // Held weakly, to show that keeping Label does not keep the other variables: Count is gone
    // after the reset.
    const std::weak_ptr<Variable<int>> count = machine->GetVariables().Find<int>("Count");
    const std::shared_ptr<Action> wait = machine->States()[0]->Actions()[1];
    machine.reset();

    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->value, "set on entry, and long too");
    label->value = "written after the machine went, long enough to need memory of its own";
    EXPECT_EQ(label->value, "written after the machine went, long enough to need memory of its own");
    EXPECT_TRUE(count.expired());
    EXPECT_EQ(wait->GetMachine(), nullptr);
    // The flag reads as the machine left it: the action had been entered, but its time had not
    // passed.
    EXPECT_FALSE(wait->IsFinished());
    wait->Finish();
    EXPECT_TRUE(wait->IsFinished());
}

// Overrides no hook: it never finishes, and holds its state's FINISHED back.
struct Hookless : Action {};

// Overrides the exit hook only.
Trace* exitTrace = nullptr;
// Registered by class and so made without arguments, it has no trace of its own and writes through
// exitTrace, which must be set before a state holding it is left.
struct ExitRecorder : Action {
    void OnExit() override { exitTrace->push_back("exit:recorder"); }
};

TEST(ActionHooksTest, AClassCountsTheHooksItOrABaseBelowActionOverrides) {
    // Hooks are bits of one value, so a class that overrides two of them compares equal to those
    // two joined with |.
    constexpr auto kEnterAndUpdate = Action::kEnterHook | Action::kUpdateHook;
    EXPECT_EQ(Action::HooksOf<Hookless>(), 0);
    EXPECT_EQ(Action::HooksOf<ExitRecorder>(), Action::kExitHook);
    EXPECT_EQ(Action::HooksOf<Thrower>(), Action::kEnterHook);
    EXPECT_EQ(Action::HooksOf<Probe>(), Action::kAllHooks);
    EXPECT_EQ(Action::HooksOf<actions::Wait>(), kEnterAndUpdate);
    EXPECT_EQ(Action::HooksOf<actions::SetIntValue>(), kEnterAndUpdate);
    EXPECT_EQ(Action::HooksOf<actions::BoolTest>(), kEnterAndUpdate);  // both from Compare
}

TEST_F(MachineTest, HooksAClassLeavesAsTheNoOpAreSkippedAndItsActionStillHoldsFinishedBack) {
    library->Actions().Register<Hookless>("Hookless");
    library->Actions().Register<ExitRecorder>("ExitRecorder");
    exitTrace = &trace;
    auto machine = Make(R"({"states": [
        {"name": "A", "actions": [{"type": "Hookless"}, {"type": "ExitRecorder"}, {"type": "Probe", "params": {"tag": "a", "finish": true}}],
         "transitions": {"FINISHED": "B", "GO": "B"}},
        {"name": "B", "actions": [{"type": "Probe", "params": {"tag": "b"}}]}]})");
    ASSERT_NE(machine, nullptr);
    const auto& actionsOfA = machine->States()[0]->Actions();
    EXPECT_EQ(actionsOfA[0]->Hooks(), 0);
    EXPECT_EQ(actionsOfA[1]->Hooks(), Action::kExitHook);
    EXPECT_EQ(actionsOfA[2]->Hooks(), Action::kAllHooks);  // made by a factory function: class unknown

    machine->Start();
    // Neither Hookless nor ExitRecorder has a hook that could finish it, so updates change nothing
    // and only GO leads out of A. The probe finished on entry, so the trace has no update:a.
    machine->Update();
    machine->Update();
    EXPECT_EQ(machine->ActiveStateName(), "A");  // the two unfinished actions keep FINISHED back
    machine->SendEvent("GO");
    EXPECT_EQ(machine->ActiveStateName(), "B");
    EXPECT_EQ(trace, (Trace{"enter:a", "exit:recorder", "exit:a", "enter:b"}));
    // The trace belongs to this test's fixture, so the global pointer must not outlast it.
    exitTrace = nullptr;
}

}  // namespace
}  // namespace platform::fsm
