// The person machines hand the person to their actions, enter behaviour sub-machines by sub-state name and
// take control back when a sub-machine returns.
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "salon/game/people/PersonMachineRig.h"
#include "salon/game/people/fsm/FlowPeopleControllerAction.h"

namespace personfsmtest {
namespace {

using platform::LogCapture;

// The root enters Queue twice, then rests; the sub-machine records its person on entry and returns on
// "LEAVE".
constexpr const char* kCycleRoot = R"({"variables": [{"name": "PeopleId", "type": "int"}],
  "states": [
    {"name": "First", "actions": [{"type": "GoToClientSubState", "params": {"subState": "Queue"}}],
     "transitions": {"RETURN_TO_PARENT": "Second"}},
    {"name": "Second", "actions": [{"type": "GoToClientSubState", "params": {"subState": "Queue"}}],
     "transitions": {"RETURN_TO_PARENT": "Rest"}},
    {"name": "Rest", "actions": [{"type": "Probe", "params": {"tag": "rest"}}]}]})";
// Run has no transition of its own accord, so the sub-machine stays there until LEAVE arrives from
// code. Leave then returns at once, which the root sees as RETURN_TO_PARENT.
constexpr const char* kQueueSub = R"({"states": [
    {"name": "Run", "actions": [{"type": "RecordPerson", "params": {"tag": "person"}},
                                {"type": "RecordClient", "params": {"tag": "client"}}],
     "transitions": {"LEAVE": "Leave"}},
    {"name": "Leave", "actions": [{"type": "ReturnToParent"}]}]})";

TEST(PersonMachinesTest, SubStateCycleEntersNamedSubMachineOnceAndReturnsToTheRoot) {
    PersonMachineRig<> rig;
    rig.Root(kCycleRoot);
    rig.Sub("Queue", kQueueSub);
    const auto client = rig.Client();
    auto* root = rig.RootOf(*client);
    // Asserted rather than expected, because each later step dereferences the root.
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->State(), eClientState::Selector);
    EXPECT_EQ(root->ClientController(), client);

    LogCapture log;
    // Entering and running take one tick each: the first only gets Queue ready, and the second
    // makes its Run state record. Trace entries therefore exist only after both.
    client->Tick(0.0f);  // root enters First: Queue is loaded and enabled
    client->Tick(0.0f);  // the sub-machine runs
    auto* queue = rig.SubOf(*client, "Queue");
    ASSERT_NE(queue, nullptr);
    EXPECT_EQ(root->State(), eClientState::Queue);
    EXPECT_EQ(client->State(), "Queue");
    const std::string id = std::to_string(client->Id());
    // The order follows the action list of Run, so the person comes before the client. Both carry
    // the same id because one object answers for both families.
    EXPECT_EQ(rig.machines.trace, (Trace{"person:" + id, "client:" + id}));

    // Events from code reach the sub-machine; its return hands control back, and the root enters the same
    // sub-machine again without loading or listing it a second time.
    client->SendEvent("LEAVE");
    // Read before the next tick: the LEAVE event, the return and the root's move to Second all
    // happen inside SendEvent.
    EXPECT_EQ(rig.RootState(*client), "Second");
    client->Tick(0.0f);
    EXPECT_EQ(root->State(), eClientState::Queue);
    // One child on the machine side and one on the game object side show that the second entry
    // reused the first sub-machine. The trace still grows by two, from 2 to 4, because Run is
    // entered afresh.
    EXPECT_EQ(root->Children().size(), 1u);
    EXPECT_EQ(root->gameObject()->childCount(), 1u);
    EXPECT_EQ(rig.machines.trace.size(), 4u);

    client->SendEvent("LEAVE");
    client->Tick(0.0f);
    EXPECT_EQ(rig.RootState(*client), "Rest");
    EXPECT_EQ(root->State(), eClientState::Selector);
    EXPECT_FALSE(queue->IsEnabled());
    // Index 4 is the fifth entry: two visits to Queue left two entries each, at 0 to 3, and Rest
    // adds the next one.
    EXPECT_EQ(rig.machines.trace[4], "enter:rest");
    // The streamed message is evaluated only when the expectation fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(log.Entries().empty()) << log.Messages().front();
}

TEST(PersonMachinesTest, SubStateWithoutTemplateOrPersonIsReportedAndLeavesTheRootAsItIs) {
    PersonMachineRig<> rig;
    // No Sub call supplies Shampoo, so loading it has to fail while the action itself is valid.
    rig.Root(R"({"states": [{"name": "Go", "actions": [
        {"type": "GoToClientSubState", "params": {"subState": "Shampoo"}}]}]})");
    const auto client = rig.Client();
    LogCapture log;
    client->Tick(0.0f);
    EXPECT_EQ(log.Count("#Fsm# Person1 cannot enter sub-machine Shampoo: it could not be loaded"), 1);
    // The failed entry must leave no half-made state behind: the selector is still in charge and
    // no child was added.
    EXPECT_EQ(rig.RootOf(*client)->State(), eClientState::Selector);
    EXPECT_TRUE(rig.RootOf(*client)->Children().empty());

    // A machine that was never handed a person.
    auto* root = rig.RootOf(*client);
    // The action does its work on entering the state, so clearing the person shows nothing until
    // the machine is stopped and started again. The message then differs from the one above: the
    // missing person is reported instead of the missing template.
    root->SetReferences(nullptr);
    root->GetMachine()->Stop();
    root->GetMachine()->Start();
    EXPECT_EQ(
        log.Count("#People# Action GoToClientSubState cannot enter sub-state Shampoo: it has no person"), 1);
}

// Every family action of the machine; the person handed over decides which of them receive it.
constexpr const char* kFamiliesRoot = R"({"states": [{"name": "Look", "actions": [
    {"type": "RecordPerson", "params": {"tag": "person"}}, {"type": "RecordClient", "params": {"tag": "client"}},
    {"type": "RecordEmployee", "params": {"tag": "employee"}}, {"type": "RecordProp", "params": {"tag": "prop"}}]}]})";

// Runs the machine once for the given person and returns what its actions recorded. W ties the rig
// and the root to the same machine class. The result is a copy, so a later call on the same rig
// can clear the trace without changing it.
template <class W>
Trace FamiliesSeenBy(PersonMachineRig<W>& rig, const std::shared_ptr<core::fsm::IFsmController>& person,
                     W& root) {
    // Without this, entries from an earlier person on the same rig would be mixed into the result.
    rig.machines.trace.clear();
    root.SetReferences(person);
    // The person is handed over first and the machine restarted after, so that the actions of the
    // Look state run again with the new person.
    root.GetMachine()->Stop();
    root.GetMachine()->Start();
    return rig.machines.trace;
}

// Each block has its own rig, so ids start again at 1; the employee in the first block is person 2
// because the client was made before it. An action with no matching person records "none" rather
// than being skipped, which is why each trace has four entries.
TEST(PersonMachinesTest, EachMachineHandsThePersonToPeopleActionsAndToItsOwnFamilyOnly) {
    {
        PersonMachineRig<ClientFSM> rig;
        rig.Root(kFamiliesRoot);
        const auto client = rig.Client();
        const auto employee = rig.Employee(false);
        auto& root = *rig.RootOf(*client);
        EXPECT_EQ(FamiliesSeenBy(rig, client, root),
                  (Trace{"person:1", "client:1", "employee:none", "prop:none"}));
        // Another concrete class: the person is still a salon person, but not a client.
        EXPECT_EQ(FamiliesSeenBy(rig, employee, root),
                  (Trace{"person:2", "client:none", "employee:none", "prop:none"}));
        // The same person is visible through the general accessor and null through the client one,
        // so a caller of ClientController must expect null even when a person is set.
        EXPECT_EQ(root.PeopleController(), employee);
        EXPECT_EQ(root.ClientController(), nullptr);
    }
    {
        PersonMachineRig<EmployeeFSM> rig;
        rig.Root(kFamiliesRoot);
        const auto employee = rig.Employee();
        EXPECT_EQ(FamiliesSeenBy(rig, employee, *rig.RootOf(*employee)),
                  (Trace{"person:1", "client:none", "employee:1", "prop:none"}));
        EXPECT_EQ(rig.RootOf(*employee)->EmployeeController(), employee);
    }
    {
        PersonMachineRig<PropPeopleFSM> rig;
        rig.Root(kFamiliesRoot);
        const auto prop = rig.Prop();
        EXPECT_EQ(FamiliesSeenBy(rig, prop, *rig.RootOf(*prop)),
                  (Trace{"person:1", "client:none", "employee:none", "prop:1"}));
        // A controller that is no salon person leaves every action without one.
        EXPECT_EQ(FamiliesSeenBy(rig, std::make_shared<core::fsm::IFsmController>(), *rig.RootOf(*prop)),
                  (Trace{"person:none", "client:none", "employee:none", "prop:none"}));
    }
}

// The root is asked for its person after the last owner has gone. It must answer null, which holds
// only if neither it nor its actions own the person.
TEST(PersonMachinesTest, ActionsDoNotKeepAGonePersonAlive) {
    PersonMachineRig<> rig;
    rig.Root(kFamiliesRoot);
    auto client = rig.Client();
    auto* root = rig.RootOf(*client);
    // Taken while the client is alive; a weak pointer observes it without adding an owner that
    // would falsify the check.
    std::weak_ptr<ClientController> watch = client;
    client->DespawnFromWorld();
    client->Dispose();
    // Drops the test's own reference. If the rig, the machine or an action still held another one,
    // the watch would not expire.
    client.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(root->PeopleController(), nullptr);
}

// Answers `answer`; one per family of conditional bases.
template <class Base>
class Answer : public Base {
  public:
    platform::fsm::BoolParam answer;
    // The base is described first so that its own parameters, among them the two outcome events,
    // are still read from the JSON next to the added answer.
    void Describe(platform::fsm::ParamVisitor& v) override {
        Base::Describe(v);
        v("answer", answer);
    }

  protected:
    bool Condition() override { return answer.Value(); }
};

// A row sets an answer and the events authored for it. With answer true and only NoEvent set there
// is nothing to send, so the action just finishes and the root goes to Finished. The end states
// have no transitions, so the first event that moves the root settles the result.
TEST(PersonMachinesTest, ConditionalBasesSendTheEventOfTheirOutcomeWhenSetAndAlwaysFinish) {
    struct Case {
        const char* action;
        bool answer;
        const char* events;  // the authored YesEvent / NoEvent members
        const char* state;   // where the root stands after the action's state
    };
    const Case cases[] = {
        {"PeopleAnswer", true, R"("YesEvent": "YES", "NoEvent": "NO")", "Yes"},
        {"PeopleAnswer", false, R"("YesEvent": "YES", "NoEvent": "NO")", "No"},
        {"PeopleAnswer", true, R"("NoEvent": "NO")", "Finished"},
        {"PeopleAnswer", false, R"("YesEvent": "YES")", "Finished"},
        {"ClientAnswer", true, R"("YesEvent": "YES", "NoEvent": "NO")", "Yes"},
        {"ClientAnswer", false, R"("YesEvent": "YES")", "Finished"},
        {"ReceptionAnswer", false, R"("YesEvent": "YES", "NoEvent": "NO")", "No"},
        {"EmployeeAnswer", true, R"("YesEvent": "YES", "NoEvent": "NO")", "Finished"},  // not an employee
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.events + (c.answer ? " true" : " false"));
        PersonMachineRig<> rig;
        auto& actions = rig.machines.library->Actions();
        // The names must be known to the library before a machine that uses them is built, so
        // registration comes before Root.
        actions.Register<Answer<FlowConditionalPeopleControllerAction>>("PeopleAnswer");
        actions.Register<Answer<FlowClientConditionalControllerAction>>("ClientAnswer");
        actions.Register<Answer<FlowEmployeeConditionalControllerAction>>("EmployeeAnswer");
        actions.Register<Answer<FlowReceptionConditionalControllerAction>>("ReceptionAnswer");
        // Splices the row into the action. The third row, for example, gives {"type":
        // "PeopleAnswer", "params": {"answer": true, "NoEvent": "NO"}}.
        rig.Root(std::string(R"({"states": [{"name": "Ask", "actions": [{"type": ")") + c.action +
                 R"(", "params": {"answer": )" + (c.answer ? "true" : "false") + ", " + c.events +
                 R"(}}], "transitions": {"YES": "Yes", "NO": "No", "FINISHED": "Finished"}},
                 {"name": "Yes"}, {"name": "No"}, {"name": "Finished"}]})");
        LogCapture log;
        const auto client = rig.Client();
        client->Tick(0.0f);
        EXPECT_EQ(rig.RootState(*client), c.state);
    }
}

}  // namespace
}  // namespace personfsmtest
