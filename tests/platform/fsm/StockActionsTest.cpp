#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Engine.h"
#include "platform/fsm/FsmTestSupport.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/fsm/actions/StockActions.h"

namespace platform::fsm {
namespace {

using namespace testing;

struct StockActionsTest : ::testing::Test, FsmFixture {};

struct BranchCase {
    const char* action;
    const char* params;
    const char* expected;  // the state reached
};

TEST_F(StockActionsTest, ComparisonsSendTheEventOfTheirOutcome) {
    const BranchCase cases[] = {
        {"IntCompare", R"({"integer1": 2, "integer2": 2, "equal": "E", "lessThan": "L", "greaterThan": "G"})",
         "E"},
        {"IntCompare", R"({"integer1": 1, "integer2": 2, "equal": "E", "lessThan": "L", "greaterThan": "G"})",
         "L"},
        {"IntCompare", R"({"integer1": 3, "integer2": 2, "equal": "E", "lessThan": "L", "greaterThan": "G"})",
         "G"},
        {"FloatCompare",
         R"({"float1": 1.0, "float2": 1.05, "tolerance": 0.1, "equal": "E", "lessThan": "L"})", "E"},
        {"FloatCompare", R"({"float1": 1.0, "float2": 1.5, "tolerance": 0.1, "equal": "E", "lessThan": "L"})",
         "L"},
        {"BoolTest", R"({"boolVariable": true, "isTrue": "E", "isFalse": "L"})", "E"},
        {"BoolTest", R"({"boolVariable": false, "isTrue": "E", "isFalse": "L"})", "L"},
        {"StringCompare",
         R"({"stringVariable": "a", "compareTo": "a", "equalEvent": "E", "notEqualEvent": "L"})", "E"},
        {"StringCompare",
         R"({"stringVariable": "a", "compareTo": "b", "equalEvent": "E", "notEqualEvent": "L"})", "L"},
        // An outcome without its event sends nothing; the finished state then moves on by FINISHED.
        {"IntCompare", R"({"integer1": 3, "integer2": 2, "equal": "E"})", "F"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.params);
        auto machine = Make(std::string(R"({"states": [{"name": "Test", "actions": [{"type": ")") + c.action +
                            R"(", "params": )" + c.params +
                            R"(}], "transitions": {"E": "E", "L": "L", "G": "G", "FINISHED": "F"}},
                {"name": "E"}, {"name": "L"}, {"name": "G"}, {"name": "F"}]})");
        ASSERT_NE(machine, nullptr);
        machine->Start();
        EXPECT_EQ(machine->ActiveStateName(), c.expected);
    }
}

// An action's event meets the same transitions as one sent by name: the state's own before a global one,
// none for a name no transition knows (the finished state then moves on), and a text variable's value as it
// is when the event is sent.
TEST_F(StockActionsTest, ActionEventsTakeTheTransitionsOfTheirName) {
    struct EventCase {
        const char* sendEvent;
        const char* expected;  // the state reached
    };
    const EventCase cases[] = {
        {R"("X")", "Own"},
        {R"("G")", "Global"},
        {R"("NONE")", "Done"},
        {R"({"var": "Name"})", "Global"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sendEvent);
        auto machine = Make(std::string(R"({"variables": [{"name": "Name", "type": "string", "value": "X"}],
            "globalTransitions": {"G": "Global", "X": "Global"},
            "states": [{"name": "A", "actions": [{"type": "SendEvent", "params": {"sendEvent": )") +
                            c.sendEvent + R"(}}],
                        "transitions": {"X": "Own", "FINISHED": "Done"}},
                {"name": "Own"}, {"name": "Global"}, {"name": "Done"}]})");
        ASSERT_NE(machine, nullptr);
        machine->GetVariables().Find<std::string>("Name")->value = "G";
        machine->Start();
        EXPECT_EQ(machine->ActiveStateName(), c.expected);
    }
}

TEST_F(StockActionsTest, EveryFrameComparisonKeepsWatchingItsVariable) {
    auto machine = Make(R"({"variables": [{"name": "Open", "type": "bool", "value": true}],
        "states": [{"name": "A", "actions": [{"type": "BoolTest", "params": {"boolVariable": {"var": "Open"}, "isFalse": "CLOSED", "everyFrame": true}}],
                    "transitions": {"CLOSED": "B", "FINISHED": "B"}}, {"name": "B"}]})");
    machine->Start();
    machine->Update();
    EXPECT_EQ(machine->ActiveStateName(), "A");
    machine->GetVariables().Find<bool>("Open")->value = false;
    machine->Update();
    EXPECT_EQ(machine->ActiveStateName(), "B");
}

TEST_F(StockActionsTest, SendEventNextFrameWaitsForTheNextStep) {
    auto machine = Make(R"({"states": [
        {"name": "A", "actions": [{"type": "SendEvent", "params": {"sendEvent": "GO", "nextFrame": true}},
                                  {"type": "Probe", "params": {"tag": "a"}}], "transitions": {"GO": "B"}},
        {"name": "B"}]})");
    machine->Start();
    EXPECT_EQ(machine->ActiveStateName(), "A");
    machine->Update();
    EXPECT_EQ(machine->ActiveStateName(), "B");
    EXPECT_EQ(trace, (Trace{"enter:a", "exit:a"}));  // the step that delivers the event updates nothing
}

TEST_F(StockActionsTest, RandomEventPicksAmongItsEventsOnly) {
    const auto definition = Define(
        R"({"states": [{"name": "Pick", "actions": [{"type": "RandomEvent", "params": {"events": ["L", "R"]}}],
        "transitions": {"L": "Left", "R": "Right", "FINISHED": "None"}}, {"name": "Left"}, {"name": "Right"}, {"name": "None"}]})");
    std::set<std::string> reached;
    for (int i = 0; i < 64; ++i) {
        Machine machine(definition, library, nullptr);
        machine.Start();
        reached.insert(machine.ActiveStateName());
    }
    EXPECT_EQ(reached, (std::set<std::string>{"Left", "Right"}));
}

TEST_F(StockActionsTest, WaitCountsScaledOrRealFrameTime) {
    Engine engine;
    const auto definition = Define(R"({"variables": [{"name": "Real", "type": "bool"}],
        "states": [{"name": "Waiting", "actions": [{"type": "Wait", "params": {"time": 1.0, "realTime": {"var": "Real"}, "finishEvent": "DONE"}}],
                    "transitions": {"DONE": "Done"}}, {"name": "Done"}]})");
    engine.SetTimeScale(0.0f);
    for (const bool real : {false, true}) {
        SCOPED_TRACE(real);
        auto object = engine.world().CreateGameObject("Waiter");
        auto component = object->AddComponent<MachineComponent>(library, definition);
        component->SetManualUpdate(false);
        component->GetMachine()->GetVariables().Find<bool>("Real")->value = real;
        for (int frame = 0; frame < 3; ++frame) engine.Step(0.6f);  // enters, then 0.6 s, then 1.2 s
        EXPECT_EQ(component->GetMachine()->ActiveStateName(), real ? "Done" : "Waiting");
    }
}

}  // namespace
}  // namespace platform::fsm
