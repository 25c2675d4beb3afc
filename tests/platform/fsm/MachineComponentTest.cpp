/*
 * Places machines on game objects and checks when they move: by engine frames, by hand, or not at
 * all while disabled. The fixture joins an engine with the library and trace of FsmFixture, so the
 * probes' trace shows which hooks the component caused. The last test goes through scene entries
 * instead of AddComponent and also covers an inline machine that is refused.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/fsm/FsmTestSupport.h"
#include "platform/fsm/MachineComponent.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/SceneLoader.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/FsmComponents.h"

namespace platform::fsm {
namespace {

using namespace testing;

// A finishes at its first update and moves to B, whose probe does not finish. One step enters A
// and a second reaches B, so the active state tells how far a machine has been driven.
constexpr const char* kTwoStates = R"({"states": [
    {"name": "A", "actions": [{"type": "Probe", "params": {"tag": "a", "updates": 1}}], "transitions": {"FINISHED": "B"}},
    {"name": "B", "actions": [{"type": "Probe", "params": {"tag": "b"}}]}]})";

struct MachineComponentTest : ::testing::Test, FsmFixture {
    Engine engine;

    Ref<MachineComponent> Place(bool manual) {
        auto component = engine.world().CreateGameObject("Person")->AddComponent<MachineComponent>(
            library, Define(kTwoStates));
        component->SetManualUpdate(manual);
        return component;
    }
};

TEST_F(MachineComponentTest, ManualMachineMovesOnlyWhenSteppedAutomaticOneEveryFrame) {
    auto manual = Place(true);
    auto automatic = Place(false);
    engine.Step(0.1f);
    engine.Step(0.1f);
    // Frames pass a manual machine by entirely: it has not even entered its start state.
    EXPECT_FALSE(manual->GetMachine()->IsRunning());
    EXPECT_EQ(automatic->GetMachine()->ActiveStateName(), "B");
    manual->Step();
    EXPECT_EQ(manual->GetMachine()->ActiveStateName(), "A");
    manual->Step();
    EXPECT_EQ(manual->GetMachine()->ActiveStateName(), "B");
}

TEST_F(MachineComponentTest, DisableStopsAndEnableStartsAgainAtTheStartState) {
    auto component = Place(true);
    component->Step();
    component->Step();
    ASSERT_EQ(component->GetMachine()->ActiveStateName(), "B");
    component->SetEnabled(false);
    EXPECT_FALSE(component->GetMachine()->IsRunning());
    component->SetEnabled(true);
    component->Step();
    EXPECT_EQ(component->GetMachine()->ActiveStateName(), "A");
    // Disabling gives exit:b, so the active state is left through its exit hook. Enabling alone
    // enters nothing: had it entered A, the Step after it would have added update:a and moved on
    // to B.
    EXPECT_EQ(trace, (Trace{"enter:a", "update:a", "exit:a", "enter:b", "exit:b", "enter:a"}));
}

TEST_F(MachineComponentTest, StartInStateEnablesAndEntersAtOnce) {
    auto component = Place(true);
    component->SetEnabled(false);
    EXPECT_TRUE(component->StartInState("B"));
    EXPECT_TRUE(component->enabled());
    EXPECT_EQ(component->GetMachine()->ActiveStateName(), "B");
}

TEST_F(MachineComponentTest, SceneFilesNameTheMachineByFileOrInlineAndCopiesRunTheirOwn) {
    wiring::RegisterFsmComponents(engine.scenes().componentRegistry(), library);
    const auto entry = SceneLoader::Json::parse(std::string(R"({"name": "Template", "components": [
        {"type": "MachineComponent", "fields": {"manualUpdate": false, "machine": )") +
                                                kTwoStates + "}}]}");
    const auto blueprint = SceneLoader::BuildDetached(engine.scenes().componentRegistry(), entry);
    ASSERT_NE(blueprint, nullptr);
    const auto first = engine.world().Instantiate(*blueprint);
    const auto second = engine.world().Instantiate(*blueprint);
    engine.Step(0.1f);
    engine.Step(0.1f);
    auto* one = first->GetComponent<MachineComponent>()->GetMachine();
    auto* two = second->GetComponent<MachineComponent>()->GetMachine();
    ASSERT_NE(one, nullptr);
    // Both copies come from one blueprint, yet each has a machine of its own.
    EXPECT_NE(one, two);
    EXPECT_FALSE(one->ManualUpdate());
    EXPECT_EQ(one->ActiveStateName(), "B");
    EXPECT_EQ(two->ActiveStateName(), "B");

    LogCapture log;
    const auto broken = SceneLoader::BuildDetached(
        engine.scenes().componentRegistry(), SceneLoader::Json::parse(R"({"name": "Broken", "components": [
        {"type": "MachineComponent", "fields": {"machine": {"states": [{"name": "A", "actions": [{"type": "Fly"}]}]}}}]})"));
    // A refused machine does not refuse the object: the component is built and holds no machine,
    // so callers must check GetMachine for null.
    EXPECT_EQ(broken->GetComponent<MachineComponent>()->GetMachine(), nullptr);
    EXPECT_TRUE(
        log.ContainsSubstring("Machine file inline machine of Broken refused: unknown action class 'Fly'"));
}

}  // namespace
}  // namespace platform::fsm
