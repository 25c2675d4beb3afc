/*
 * Exercises a wrapper that loads its sub-machines from blueprint files on demand and hands them
 * control. EnableSubFsm asks the loader for an instance under folder, prefix and name, and enables
 * it as a child; ticks and events given to the person then go to its first enabled child. Control
 * returns once that child is disabled. The fixture writes the blueprints, binds the loader factory
 * and injects the person, which has to happen before Start initializes it. Most tests read the
 * outcome from the shared trace, the captured log and the child lists.
 */
#include <gtest/gtest.h>

#include "core/fsm/AsyncLoadedFsm.h"
#include "core/fsm/IFsmController.h"
#include "core/fsm/WrapperTestSupport.h"
#include "core/kernel/SceneFixture.h"
#include "core/wiring/FsmWrapperComponents.h"
#include "platform/di/DiContainer.h"
#include "platform/fsm/Machine.h"
#include "platform/log/LogCapture.h"
#include "platform/scenes/SceneManager.h"
#include "platform/wiring/FsmComponents.h"

namespace core::fsm {
namespace {

using namespace testing;
using platform::LogCapture;
using Json = nlohmann::ordered_json;

// Has no content because the tests compare controllers by identity alone.
struct Person : IFsmController {};

// A sub-machine's last step: disables its own wrapper, then hands an event to the person's root machine.
class LeaveToParent : public platform::fsm::Action {
  public:
    void OnEnter() override {
        const auto object = Owner().Get();
        // Disabling has to come first: the parent passes events to its first enabled child, so GO
        // would otherwise come back to this sub-machine instead of moving the parent's own
        // machine.
        object->GetComponent<AsyncLoadedFsm>()->Disable();
        object->parent()->GetComponent<AsyncLoadedFsm>()->SendEvent("GO");
        Finish();
    }
};

// Enters the sub-machine named `name` from the wrapper of its own machine.
class EnterSub : public platform::fsm::Action {
  public:
    platform::fsm::StringParam name;
    void Describe(platform::fsm::ParamVisitor& v) override { v(platform::fsm::Required("name"), name); }
    // Goes through the wrapper on the machine's own object, so the wrapper's folder and prefix
    // decide which blueprint the name leads to.
    void OnEnter() override {
        Owner().Get()->GetComponent<AsyncLoadedFsm>()->EnableSubFsm(name.Value());
        Finish();
    }
};

// WrapperFixture supplies the engine, the action library, the trace and the injection counter;
// this adds blueprint files, a container and one person with two sub-machines ready to load.
struct AsyncLoadedFsmTest : ::testing::Test, WrapperFixture {
    kernel::testing::SceneFixture files;
    platform::DiContainer container;
    platform::Ref<AsyncLoadedFsm> person;

    AsyncLoadedFsmTest() {
        platform::wiring::RegisterFsmComponents(engine.scenes().componentRegistry(), library);
        wiring::RegisterFsmWrapperComponents(engine.scenes().componentRegistry());
        // The factory is bound before the container is finalized, and the person is injected
        // later, so that its Initialize finds a factory to make its loader with.
        SubFSMLoader::BindFactory(container);
        container.Finalize();
        WriteSub("Queue");
        WriteSub("Pay");
        person = Add<AsyncLoadedFsm>("Person");
        // Together with the prefix this must match the path WriteSub uses: Queue becomes
        // people/fsm/SubQueue.
        person->folderPath = "people/fsm";
        person->prefix = "Sub";
        container.Inject(platform::Ref<platform::Component>(person));
        library->Actions().Register<LeaveToParent>("LeaveToParent");
        library->Actions().Register<EnterSub>("EnterSub");
    }

    // Writes a blueprint with one state whose actions record the machine's tag in the trace and
    // count injections. The position of 5 on the x axis is deliberately not zero, so a test can
    // see that loading resets it.
    void WriteSub(const std::string& name) {
        files.Write("people/fsm/Sub" + name + ".json", Json::parse(R"({"name": "Sub)" + name + R"(",
            "transform": {"position": [5, 0, 0]}, "components": [
              {"type": "MachineComponent", "fields": {"machine": {"states": [{"name": "Run", "actions": [
                  {"type": "Probe", "params": {"tag": "Sub)" + name +
                                                                   R"("}}, {"type": "InjectProbe"}]}]}}},
              {"type": "AsyncLoadedFsm"}]})"));
    }

    // Answers null when no such child exists, which lets a test tell a failed load from a
    // successful one.
    platform::Ref<AsyncLoadedFsm> Sub(const std::string& name) {
        const auto object = person->gameObject()->FindChild("Sub" + name);
        return object ? object->GetComponent<AsyncLoadedFsm>() : nullptr;
    }

    // The single tick makes the person's machine enter its first state, which is why the traces in
    // these tests begin with enter:Person.
    void Start() {
        person->Initialize();
        person->Enable();
        person->Tick(0.0f);
    }
};

TEST_F(AsyncLoadedFsmTest, EnteringASubMachineLoadsItOnceAndHandsItTheTicksAndTheController) {
    const auto controller = std::make_shared<Person>();
    Start();
    person->SetReferences(controller);
    // Start has already injected the person's own actions, so the test compares against this count
    // rather than zero.
    const int injectedBefore = injections;
    person->EnableSubFsm("Queue");

    const auto queue = Sub("Queue");
    ASSERT_NE(queue, nullptr);
    // The blueprint sits at x = 5; the copy is placed at its parent's origin.
    EXPECT_EQ(queue->gameObject()->transform().localPosition(), (platform::Vector3{}));
    EXPECT_TRUE(queue->IsEnabled());
    EXPECT_TRUE(person->IsEnabled());  // frozen, not disabled
    EXPECT_EQ(queue->Parent(), person.Get());
    EXPECT_EQ(queue->Controller(), controller);
    EXPECT_EQ(injections, injectedBefore + 1);  // the sub-machine's action, through the container
    EXPECT_EQ(person->FsmEnabled(), "SubQueue");
    // The first tick enters the sub-machine's state and the second updates it. No update:Person
    // appears, which shows that the person's own machine stands still meanwhile.
    person->Tick(0.0f);
    person->Tick(0.0f);
    EXPECT_EQ(trace, (Trace{"enter:Person", "enter:SubQueue", "update:SubQueue"}));

    const auto another = std::make_shared<Person>();
    // Entering Queue again must reuse the copy, so the child count stays at 1, and the existing
    // copy must end up with the new controller.
    person->SetReferences(another);
    person->EnableSubFsm("Queue");
    EXPECT_EQ(person->gameObject()->childCount(), 1u);
    EXPECT_EQ(person->Children().size(), 1u);
    EXPECT_EQ(queue->Controller(), another);
}

TEST_F(AsyncLoadedFsmTest, FirstEnteredSubMachineKeepsControlUntilItLeaves) {
    Start();
    person->EnableSubFsm("Queue");
    // Both sub-machines are now enabled, but Queue was loaded first and comes first among the
    // children, so it keeps the ticks.
    person->EnableSubFsm("Pay");
    person->Tick(0.0f);
    EXPECT_EQ(person->FsmEnabled(), "SubQueue");

    // A sub-machine leaves by disabling itself and sending its parent an event.
    Sub("Queue")->Disable();
    EXPECT_EQ(person->FsmEnabled(), "SubPay");
    Sub("Pay")->Disable();
    // With both sub-machines disabled, the event reaches the person's own machine. Pay had no tick
    // while it was enabled, so the trace holds neither an enter nor an exit for it.
    person->SendEvent("GO");
    EXPECT_EQ(person->GetMachine()->ActiveStateName(), "Moved");
    EXPECT_EQ(trace, (Trace{"enter:Person", "enter:SubQueue", "exit:SubQueue", "exit:Person"}));
}

TEST_F(AsyncLoadedFsmTest, SubMachineThatLeavesFromItsOwnActionHandsControlBack) {
    // The last probe is tagged never because the state must not go on to it once the action before
    // it has disabled the machine.
    files.Write("people/fsm/SubExit.json", Json::parse(R"({"name": "SubExit", "components": [
        {"type": "MachineComponent", "fields": {"machine": {"states": [{"name": "Leave", "actions": [
            {"type": "Probe", "params": {"tag": "leaving"}}, {"type": "LeaveToParent"},
            {"type": "Probe", "params": {"tag": "never"}}]}]}}},
        {"type": "AsyncLoadedFsm"}]})"));
    Start();
    person->EnableSubFsm("Exit");
    person->Tick(0.0f);
    EXPECT_EQ(person->GetMachine()->ActiveStateName(), "Moved");  // the event reached the root at once
    EXPECT_FALSE(Sub("Exit")->GetMachine()->IsRunning());
    EXPECT_EQ(person->FsmEnabled(), "Main");
    // The person exits before the leaving state does, although Disable was called first: a machine
    // stopped from inside one of its own actions finishes its exit after that action has returned.
    EXPECT_EQ(trace, (Trace{"enter:Person", "enter:leaving", "exit:Person", "exit:leaving"}));
}

TEST_F(AsyncLoadedFsmTest, SubMachineThatEntersItselfIsRefusedInsteadOfNestingACopyPerFrame) {
    // This blueprint carries its own folder and prefix, so its wrapper resolves Loop to
    // people/fsm/SubLoop, the very path it was loaded from. Comparing those two paths is what
    // allows the refusal.
    files.Write("people/fsm/SubLoop.json", Json::parse(R"({"name": "SubLoop", "components": [
        {"type": "MachineComponent", "fields": {"machine": {"states": [{"name": "Again", "actions": [
            {"type": "EnterSub", "params": {"name": "Loop"}}]}]}}},
        {"type": "AsyncLoadedFsm", "fields": {"folderPath": "people/fsm", "prefix": "Sub"}}]})"));
    Start();
    LogCapture log;
    person->EnableSubFsm("Loop");
    // Several frames are needed because a nested copy would enter its own state, and load the next
    // copy, on a later tick.
    for (int frame = 0; frame < 4; ++frame) {
        person->Tick(0.0f);
        engine.Step(0.0f);
    }
    const auto loop = Sub("Loop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->BlueprintPath(), "people/fsm/SubLoop");
    EXPECT_EQ(loop->gameObject()->childCount(), 0u);
    EXPECT_TRUE(loop->Children().empty());
    // One message despite four frames: the state is entered once, and the refused action is not
    // repeated.
    EXPECT_EQ(
        log.Count("#Fsm# SubLoop cannot enter sub-machine Loop: it runs from people/fsm/SubLoop itself, "
                  "and would nest inside its own copy"),
        1);
}

TEST_F(AsyncLoadedFsmTest, MissingTemplateIsReportedOnEveryAttemptAndChangesNothing) {
    Start();
    LogCapture log;
    person->EnableSubFsm("Nope");
    // A failed load is not remembered, so the second attempt looks for the file again and both
    // messages appear twice.
    person->EnableSubFsm("Nope");
    EXPECT_EQ(log.Count("No blueprint found at path people/fsm/SubNope"), 2);
    EXPECT_EQ(log.Count("#Fsm# Person cannot enter sub-machine Nope: it could not be loaded"), 2);
    EXPECT_TRUE(person->Children().empty());
    EXPECT_EQ(person->FsmEnabled(), "Main");
}

TEST_F(AsyncLoadedFsmTest, DirectChildrenNamedWithThePrefixAreAdoptedWithoutTouchingResources) {
    // The key is the object name with the prefix removed wherever it occurs, so SubLineSub is
    // adopted as Line.
    const auto wait = Add<AsyncLoadedFsm>("SubWait", person->gameObject());
    const auto line = Add<AsyncLoadedFsm>("SubLineSub", person->gameObject());
    Add<AsyncLoadedFsm>("SubWait", person->gameObject());  // the first of a key stays
    const auto other = Add<AsyncLoadedFsm>("Other", person->gameObject());
    Add<AsyncLoadedFsm>("SubDeep", other->gameObject());  // not a direct child
    Start();

    const auto& adopted = person->Loader()->InstancesInScene();
    ASSERT_EQ(adopted.size(), 2u);
    EXPECT_EQ(adopted.at("Wait").Get(), wait);
    EXPECT_EQ(adopted.at("Line").Get(), line);
    // The five are the two SubWait objects, SubLineSub, Other and the nested SubDeep. Being left
    // out of the loader's map does not take a wrapper out of the child list.
    EXPECT_EQ(person->Children().size(), 5u);  // every wrapper below still takes part in ticks and events

    LogCapture log;
    // No file exists for Wait, so an attempt to read one would log an error; the empty log shows
    // that the adopted object was returned directly.
    EXPECT_EQ(person->Loader()->Load("Wait").Get(), wait);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AsyncLoadedFsmTest, PreplacedSubMachinesComeBeforeLoadedOnesAndInitializeAdoptsLoadedOnes) {
    const auto wait = Add<AsyncLoadedFsm>("SubWait", person->gameObject());
    Start();
    person->EnableSubFsm("Queue");
    // Queue was enabled earlier, but child order decides: SubWait was there when the person was
    // initialized, so it precedes the loaded copy and takes control.
    person->EnableSubFsm("Wait");
    EXPECT_EQ(person->FsmEnabled(), "SubWait");

    // A second Initialize scans the direct children again and finds the loaded Queue by its name,
    // so no second copy is made and the count stays at 2.
    person->Initialize();
    EXPECT_EQ(person->Loader()->InstancesInScene().at("Queue").Get(), Sub("Queue"));
    EXPECT_EQ(person->gameObject()->childCount(), 2u);
}

TEST_F(AsyncLoadedFsmTest, BlueprintPathJoinsFolderPrefixAndNameWithOneSlash) {
    struct Case {
        const char* folder;
        const char* expected;
    };
    for (const Case& c : {Case{"Machines", "Machines/SubQueue"}, Case{"Machines/", "Machines/SubQueue"},
                          Case{"", "SubQueue"}}) {
        // Building a path uses the two strings alone, so the loader can do without a parent here.
        SubFSMLoader loader(c.folder, "Sub", nullptr, {});
        EXPECT_EQ(loader.GenerateFullBlueprintPath("Queue"), c.expected) << c.folder;
    }
}

TEST_F(AsyncLoadedFsmTest, WrapperSetUpWithoutItsFactoryReportsAndCannotEnter) {
    // This wrapper is not passed to the container, so it has no factory and Initialize leaves it
    // without a loader.
    const auto lone = Add<AsyncLoadedFsm>("Lone");
    LogCapture log;
    lone->Initialize();
    lone->EnableSubFsm("Queue");
    EXPECT_TRUE(
        log.Contains("#Fsm# AsyncLoadedFsm Lone has no SubFSMLoader factory; it cannot load sub-machines"));
    EXPECT_TRUE(log.Contains("#Fsm# Lone cannot enter sub-machine Queue: it has no loader"));
    EXPECT_TRUE(lone->Children().empty());
}

TEST_F(AsyncLoadedFsmTest, TemplateWithoutAWrapperLeavesNoCopyBehind) {
    files.Write("people/fsm/SubBare.json", Json::parse(R"({"name": "SubBare"})"));
    Start();
    LogCapture log;
    person->EnableSubFsm("Bare");
    // The step gives the engine a frame in which to carry out the destroy before the children are
    // counted.
    engine.Step(0.0f);
    EXPECT_TRUE(log.Contains(
        "#Fsm# Blueprint at path people/fsm/SubBare has no AsyncLoadedFsm; the copy is destroyed"));
    EXPECT_EQ(person->gameObject()->childCount(), 0u);
}

TEST_F(AsyncLoadedFsmTest, LoadAsyncCompletesInALaterFrame) {
    Start();
    // The operation is handed out unfinished, and the next engine step completes it with an
    // instance placed under the person, just as a direct load would.
    const auto operation = person->Loader()->LoadAsync("Pay");
    EXPECT_FALSE(operation->isDone());
    engine.Step(0.0f);
    ASSERT_TRUE(operation->isDone());
    EXPECT_EQ(operation->result().Get(), Sub("Pay"));
    EXPECT_EQ(person->Loader()->LoadAsync("Pay")->result().Get(), Sub("Pay"));  // cached: at once

    LogCapture log;
    // A missing blueprint still completes the operation, with an empty result, so code waiting on
    // it is released; it has to check the result before using it.
    const auto missing = person->Loader()->LoadAsync("Nope");
    engine.Step(0.0f);
    EXPECT_TRUE(missing->isDone());
    EXPECT_FALSE(missing->result());
    EXPECT_TRUE(log.Contains("No blueprint found at path people/fsm/SubNope"));
}

}  // namespace
}  // namespace core::fsm
