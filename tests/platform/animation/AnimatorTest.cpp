/*
 * Runs an Animator inside an Engine and checks what it reports as time passes. The fixture adds
 * one Animator to a game object and collects the names of finished states through a subscription.
 * Tests then alternate Play or parameter calls with Engine::Step, because time moves in the steps
 * and the signals depend on it. A second listener type, a StateMachineBehaviour, records states
 * being entered and left, which is a separate matter from their finishing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/animation/StateMachineBehaviour.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "platform/wiring/AnimationComponents.h"

namespace platform::animation {
namespace {

struct AnimatorTest : ::testing::Test {
    // The callback below captures this and writes to finished, so the subscription is declared
    // last and is destroyed before the list and the engine.
    Engine engine;
    Ref<Animator> animator;
    std::vector<std::string> finished;
    Subscription subscription;

    AnimatorTest() {
        auto object = engine.world().CreateGameObject("Model");
        Animator authored;
        // The lengths differ so that one step can pass the end of one state and not another.
        authored.states = {{"Idle", 2}, {"Wave", 1}, {"Sit", 0.5f}};
        authored.defaultState = "Idle";
        animator = object->AddComponent<Animator>(authored);  // as a template's copy is made
        subscription =
            animator->OnAnimationFinished([this](const std::string& state) { finished.push_back(state); });
    }
};

TEST_F(AnimatorTest, APlayedStateSignalsItsEndOnceAfterItsLength) {
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // Wave lasts 1 and starts at 0.5, so half remains: the first step of 0.25 leaves 0.25 and no
    // signal, the second reaches the end.
    animator->Play("Wave", 0, 0.5f);
    EXPECT_NEAR(animator->CurrentTime(), 0.5f, 1e-6f);
    engine.Step(0.25f);
    EXPECT_TRUE(finished.empty());
    engine.Step(0.25f);
    EXPECT_EQ(finished, (std::vector<std::string>{"Wave"}));
    // A finished state stays current and does not signal again, however long it is left.
    engine.Step(1.0f);
    EXPECT_EQ(finished.size(), 1u);

    // Each layer plays on its own.
    animator->Play("Sit", 1);
    animator->Play("Wave", 0);
    // 0.6 passes the end of Sit (0.5) on layer 1 but not of Wave (1) on layer 0, so only Sit is
    // added.
    engine.Step(0.6f);
    EXPECT_EQ(finished, (std::vector<std::string>{"Wave", "Sit"}));
    EXPECT_EQ(animator->CurrentState(0), "Wave");

    LogCapture log;
    // An unknown state is logged and leaves the current one playing.
    animator->Play("Dance");
    EXPECT_TRUE(log.Contains("#Animator# No state Dance to play"));
    EXPECT_EQ(animator->CurrentState(), "Wave");
}

TEST_F(AnimatorTest, TriggersParametersAndRebind) {
    animator->SetTrigger("Sit");  // names a state: plays it
    EXPECT_EQ(animator->CurrentState(), "Sit");
    // A trigger used up by playing a state is not left set, unlike Jump, which names no state and
    // waits to be read or reset.
    EXPECT_FALSE(animator->GetTrigger("Sit"));
    animator->SetTrigger("Jump");
    EXPECT_TRUE(animator->GetTrigger("Jump"));
    animator->ResetTrigger("Jump");
    EXPECT_FALSE(animator->GetTrigger("Jump"));

    animator->SetBool("isMoving", true);
    animator->SetFloat("walk_speed", 1.5f);
    animator->SetInteger("walkType", 2);
    EXPECT_TRUE(animator->GetBool("isMoving"));
    EXPECT_EQ(animator->GetFloat("walk_speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("walkType"), 2);
    // A parameter that was never set reads as false instead of failing.
    EXPECT_FALSE(animator->GetBool("unknown"));

    animator->SetTrigger("Jump");
    animator->Rebind();
    EXPECT_FALSE(animator->GetBool("isMoving"));
    EXPECT_EQ(animator->GetFloat("walk_speed"), 0.0f);
    EXPECT_EQ(animator->GetInteger("walkType"), 0);
    EXPECT_FALSE(animator->GetTrigger("Jump"));
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // Rebind restarted Idle, so 2.5 passes its length of 2. Sit is absent from the list because it
    // was replaced before any step ran.
    engine.Step(2.5f);
    EXPECT_EQ(finished, (std::vector<std::string>{"Idle"}));
}

// Records its state's edges into a shared list.
struct EdgeRecorder : StateMachineBehaviour {
    explicit EdgeRecorder(std::vector<std::string>& heard, std::string attachedTo) : heard(heard) {
        // The state field is inherited, so it has to be assigned in the body and cannot go in the
        // initializer list.
        state = std::move(attachedTo);
    }
    void OnStateEnter(Animator&, const std::string& name, int layer) override {
        heard.push_back("enter " + name + " " + std::to_string(layer));
    }
    void OnStateExit(Animator&, const std::string& name, int layer) override {
        heard.push_back("exit " + name + " " + std::to_string(layer));
    }
    // Held by reference so that several recorders write to one list, which keeps the order of
    // events between them.
    std::vector<std::string>& heard;
};

TEST_F(AnimatorTest, StateBehavioursHearTheirOwnStateEnteredAndLeft) {
    std::vector<std::string> heard;
    auto object = animator->gameObject().Lock();
    object->AddComponent<EdgeRecorder>(heard, "Wave");
    object->AddComponent<EdgeRecorder>(heard, "Sit");

    animator->Play("Wave");
    // The old state is left before the new one is entered, so "exit Wave 0" comes ahead of "enter
    // Sit 0".
    animator->Play("Sit");
    animator->Play("Sit", 1);
    animator->Play("Idle");  // leaves Sit on layer 0 only
    engine.Step(3.0f);       // finishing a state does not leave it
    animator->Rebind();      // stops the other layers too
    EXPECT_EQ(heard, (std::vector<std::string>{"enter Wave 0", "exit Wave 0", "enter Sit 0", "enter Sit 1",
                                               "exit Sit 0", "exit Sit 1"}));
}

TEST_F(AnimatorTest, AnEndedSubscriptionHearsNothing) {
    subscription.Unsubscribe();
    animator->Play("Sit");
    // The step runs well past Sit's length of 0.5, so the silence comes from the ended
    // subscription and not from too little time.
    engine.Step(1.0f);
    EXPECT_TRUE(finished.empty());
    ComponentRegistry registry;
    wiring::RegisterAnimationComponents(registry);
    EXPECT_TRUE(registry.Contains("Animator"));
}

}  // namespace
}  // namespace platform::animation
