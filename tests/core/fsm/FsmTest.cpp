/*
 * Checks how a tree of state machine wrappers shares control. Initialize collects the wrappers
 * below a node and leaves their machines disabled; from then on Tick and SendEvent on the root
 * pass down to the first enabled child, level by level, and reach a node's own machine when no
 * child is enabled. The variable tests write through a wrapper into its machine. The fixture
 * initializes a four-node tree without a container, so tests that count injections connect one and
 * initialize again.
 */
#include <gtest/gtest.h>

#include "core/fsm/Fsm.h"
#include "core/fsm/WrapperTestSupport.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/Machine.h"
#include "platform/log/LogCapture.h"

namespace core::fsm {
namespace {

using namespace testing;
using platform::LogCapture;
using platform::LogType;

struct FsmTest : ::testing::Test, WrapperFixture {
    // Root
    //   A         (child of Root)
    //     A1      (child of A and of Root)
    //   B         (child of Root)
    platform::Ref<Fsm> root = Add<Fsm>("Root");
    // Members are built in this order, so a parent's object exists before a child is attached to
    // it. The order also makes A come before B among Root's children.
    platform::Ref<Fsm> a = Add<Fsm>("A", root->gameObject());
    platform::Ref<Fsm> a1 = Add<Fsm>("A1", a->gameObject());
    platform::Ref<Fsm> b = Add<Fsm>("B", root->gameObject());

    // Runs after the four wrappers exist, because this is when Root collects its children.
    FsmTest() { root->Initialize(); }
};

TEST_F(FsmTest, InitializeFindsTheTreeAndLeavesEveryMachineDisabled) {
    EXPECT_EQ(root->Children().size(), 3u);  // a wrapper two levels down is a child of its grandparent too
    EXPECT_EQ(root->Children()[0].Get(), a);
    EXPECT_EQ(root->Children()[1].Get(), a1);
    EXPECT_EQ(a->Children().size(), 1u);
    // A1 is listed under Root as well, yet its parent is the nearest wrapper above it.
    EXPECT_EQ(a1->Parent(), a.Get());
    EXPECT_EQ(root->Parent(), nullptr);
    for (const auto& node : {root, a, a1, b}) {
        EXPECT_FALSE(node->IsEnabled()) << node->Name();
        // Manual update leaves stepping to the wrapper's Tick; a machine that also updated by
        // itself would ignore the tree's choice of who runs.
        EXPECT_TRUE(node->GetMachine()->ManualUpdate());
    }
    EXPECT_EQ(injections, 0);  // no container: nothing injected
}

TEST_F(FsmTest, OnlyTheDeepestEnabledMachineIsTicked) {
    root->Enable();
    root->Tick(0.0f);
    a->Enable();
    b->Enable();
    root->Tick(0.0f);
    root->Tick(0.0f);
    EXPECT_EQ(root->FsmEnabled(), "A");
    // From here control passes through two levels: Root picks A, and A picks A1. A stays enabled
    // but gets no further update.
    a1->Enable();
    root->Tick(0.0f);
    EXPECT_EQ(trace,
              (Trace{"enter:Root", "enter:A", "update:A", "enter:A1"}));  // B, second in order, never runs
}

TEST_F(FsmTest, DisabledRootStepsNothingWhileEventsStillReachTheFirstEnabledChild) {
    b->Enable();
    // Tick checks that Root itself is enabled before looking at children, and SendEvent does not.
    // B therefore takes the event although no tick has reached it.
    root->Tick(0.0f);
    EXPECT_TRUE(trace.empty());
    root->SendEvent("GO");
    EXPECT_EQ(b->GetMachine()->ActiveStateName(), "Moved");
    EXPECT_FALSE(root->GetMachine()->IsRunning());
}

TEST_F(FsmTest, WrapperWithoutEnabledChildrenRunsItsOwnMachine) {
    root->Enable();
    // Main is the answer when no child is enabled.
    EXPECT_EQ(root->FsmEnabled(), "Main");
    root->Tick(0.0f);
    root->SendEvent("GO");
    EXPECT_EQ(root->GetMachine()->ActiveStateName(), "Moved");
}

TEST_F(FsmTest, EnabledChildWithoutRuntimeMachineStopsTheTick) {
    auto empty = engine.world().CreateGameObject("Empty", root->gameObject());
    empty->AddComponent<platform::fsm::MachineComponent>();  // its machine file was refused
    empty->AddComponent<Fsm>();
    auto fresh = Add<Fsm>("Fresh");
    // Empty is moved under a fresh wrapper that is initialized afterwards, so that it is collected
    // as that wrapper's child.
    empty->SetParent(fresh->gameObject());
    fresh->Initialize();
    fresh->Enable();
    fresh->Children()[0].Get()->Enable();
    // The tick goes to the enabled child and ends there, as it has no machine to step. It does not
    // fall back to Fresh, or the trace would hold enter:Fresh.
    fresh->Tick(0.0f);
    EXPECT_TRUE(trace.empty());
}

TEST_F(FsmTest, DisableStopsEnabledChildrenDepthFirstThenItself) {
    root->Enable();
    a->Enable();
    a1->Enable();
    root->Tick(0.0f);
    root->Disable();
    // B is left out because it was not enabled in this test.
    for (const auto& node : {root, a, a1}) EXPECT_FALSE(node->IsEnabled()) << node->Name();
    EXPECT_FALSE(a1->GetMachine()->IsRunning());
}

TEST_F(FsmTest, ScalarVariablesReportAMissingNameAndAnswerDefaults) {
    root->SetFloat("Speed", 2.5f);
    root->SetInt("Count", 4);
    root->SetString("Label", "there");
    root->SetBool("Flag", true);
    EXPECT_EQ(root->GetFloat("Speed"), 2.5f);
    EXPECT_EQ(root->GetInt("Count"), 4);
    EXPECT_EQ(root->GetString("Label"), "there");
    EXPECT_TRUE(root->GetBool("Flag"));

    LogCapture log;
    EXPECT_EQ(root->GetString("Nope"), "");
    // Label exists as a string, but lookup goes by name and kind together, so asking for an int
    // reports it missing and answers 0.
    EXPECT_EQ(root->GetInt("Label"), 0);  // a name of another kind is missing too
    root->SetBool("Nope", true);
    EXPECT_EQ(log.Messages(), (std::vector<std::string>{"Fsm Root has no variable named Nope",
                                                        "Fsm Root has no variable named Label",
                                                        "Fsm Root has no variable named Nope"}));
}

TEST_F(FsmTest, GlobalSettersReachEveryChildAndEachReportsItsOwnMissingVariable) {
    root->SetGlobalInt("Count", 8);
    for (const auto& node : {root, a, a1, b}) EXPECT_EQ(node->GetInt("Count"), 8);

    root->GetMachine()->GetVariables().Add<int>("RootOnly", 0);
    LogCapture log;
    root->SetGlobalInt("RootOnly", 1);
    // Root has the variable, so the errors come from A, A1 and B. A1 is below both Root and A but
    // reports once: the setter walks Root's flat child list and does not descend again through A,
    // which would make 4.
    EXPECT_EQ(log.Count(LogType::Error), 3);
    EXPECT_TRUE(log.Contains("Fsm A1 has no variable named RootOnly"));
}

TEST_F(FsmTest, VectorRotationAndObjectSettersIgnoreAMissingVariableSilently) {
    LogCapture log;
    root->SetVector3("Spot", {1, 2, 3});
    root->SetQuaternion("Turn", platform::Quaternion::Euler(0, 90, 0));
    root->SetSceneObject("Target", a->gameObject());
    // Unlike the scalar setters, these three leave no message for an unknown name, so a mistyped
    // one goes unnoticed.
    root->SetQuaternion("Nope", {});
    root->SetVector3("Nope", {});
    root->SetSceneObject("Nope", nullptr);
    EXPECT_TRUE(log.Entries().empty());
    const auto& variables = root->GetMachine()->GetVariables();
    EXPECT_EQ(variables.Find<platform::Vector3>("Spot")->value, (platform::Vector3{1, 2, 3}));
    EXPECT_EQ(variables.Find<platform::Ref<platform::GameObject>>("Target")->value.Get(), a->gameObject());
}

TEST_F(FsmTest, ContainerInjectsEveryActionAtEachInitialize) {
    platform::DiContainer container;
    // The fixture's first Initialize ran before this, without a container, so the count still
    // starts at 0.
    for (const auto& node : {root, a, a1, b}) container.Inject(platform::Ref<platform::Component>(node));
    root->Initialize();
    // One injection each for Root, A and B, plus two for A1, makes 5.
    EXPECT_EQ(injections, 5);  // A1 is set up twice: as a child of A and of Root
    // Nothing remembers an earlier injection, so a repeated Initialize adds another 5.
    root->Initialize();
    EXPECT_EQ(injections, 10);
}

TEST_F(FsmTest, InitializeSetsADeepWrapperUpOnceForEachWrapperAboveIt) {
    platform::DiContainer container;
    std::vector<platform::Ref<Fsm>> chain{Add<Fsm>("Level0")};
    for (int depth = 1; depth < 16; ++depth)
        chain.push_back(Add<Fsm>("Level" + std::to_string(depth), chain.back()->gameObject()));
    for (const auto& node : chain) container.Inject(platform::Ref<platform::Component>(node));
    chain.front()->Initialize();
    // The total is 1 + 120 = 121. If each set-up ran a full Initialize on the wrappers below, the
    // counts would double per level and reach 32768 for these 16 wrappers. Two levels below the
    // root both ways give 2, so it takes a deeper chain to tell them apart.
    EXPECT_EQ(injections, 1 + 15 * 16 / 2);  // the wrapper at depth d is set up d times, the root once
    for (const auto& node : chain) EXPECT_FALSE(node->IsEnabled()) << node->Name();
}

TEST_F(FsmTest, DestroyedChildDropsOutOfTicksAndEvents) {
    root->Enable();
    a->Enable();
    engine.world().Destroy(*a->gameObject().Get());
    // The destroy is followed by a step, so A is gone before Root is ticked; Root then skips the
    // dead child and runs its own machine.
    engine.Step(0.0f);
    root->Tick(0.0f);
    root->SendEvent("GO");
    EXPECT_EQ(root->FsmEnabled(), "Main");
    EXPECT_EQ(trace, (Trace{"enter:Root", "exit:Root"}));
    EXPECT_EQ(root->GetMachine()->ActiveStateName(), "Moved");
}

TEST_F(FsmTest, WrapperWithoutARuntimeMachineLogsOnceAndDoesNothing) {
    LogCapture log;
    // The false leaves the object without a state machine. The log is already capturing here, so
    // it sees whatever creation and set-up report.
    auto bare = Add<Fsm>("Bare", nullptr, false);
    bare->Initialize();
    bare->Enable();
    bare->Tick(0.0f);
    bare->SendEvent("GO");
    EXPECT_FALSE(bare->IsEnabled());
    EXPECT_EQ(bare->GetInt("Count"), 0);
    // The message appears once in total, although Initialize, Enable, Tick, SendEvent and GetInt
    // were all called without a machine.
    EXPECT_EQ(log.Count("#Fsm# Fsm Bare has no state machine on its object; it does nothing"), 1);
}

}  // namespace
}  // namespace core::fsm
