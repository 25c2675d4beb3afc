// The shared actions that join and leave the reception's queues and walk to and from the reception.
#include <gtest/gtest.h>

#include <functional>

#include "modules/queue/QueueController.h"
#include "platform/log/LogCapture.h"
#include "salon/game/people/actions/PersonActionsRig.h"
#include "salon/rules/people/PeopleQueueSubController.h"

namespace personfsmtest {
namespace {

using salon::rules::ZoneQueueSubController;

// The tests put a client before a reception that is open, closed, full or absent, run one queue or
// walking action and compare the resulting state with what the queue and the client each report.
// Being bound to a queue and holding a place in it are separate facts: a refused client stays
// bound. This helper therefore asks the queue itself, by the client's listener, and the client's
// own view is checked beside it.
bool Queued(ZoneQueueSubController* queue, const ClientController& client) {
    return queue->queueController->IsEnqueued(client.QueueListener());
}

struct JoinCase {
    const char* name;
    const char* action;
    // Runs on the new rig before the client is made.
    std::function<void(PersonActionsRig&)> arrange;
    const char* state;
    std::function<ZoneQueueSubController*(PersonActionsRig&)> queue;  // the queue it is bound to; none
    // Whether the queue gave the client a place, which can be false while the client is bound to
    // the queue.
    bool taken;
    bool associated;  // with the reception zone
};

TEST(QueueActionsTest, JoiningAQueueBindsTheClientToItAndAnswersWhetherItWasTaken) {
    const auto open = [](PersonActionsRig& r) { r.reception->Open(); };
    const auto client = [](PersonActionsRig& r) { return r.scene.reception->Queue(); };
    // Opening the reception service is what lets the actions find a reception. The case that
    // leaves it unopened gets "No" with neither a queue nor a zone.
    const std::vector<JoinCase> cases = {
        {"the open client queue", "EnterReceptionQueue", open, "Yes", client, true, true},
        {"a closed client queue refuses, but the client stays bound and associated", "EnterReceptionQueue",
         [](PersonActionsRig& r) {
             r.reception->Open();
             r.scene.reception->CloseQueue();
         },
         "No", client, false, true},
        {"a full client queue refuses the same way", "EnterReceptionQueue",
         [](PersonActionsRig& r) {
             r.reception->Open();
             // Four waiters, w0 to w3, take all the places before the client asks for one.
             for (int i = 0; i < 4; ++i)
                 r.scene.reception->Queue()->TryToEnqueue(
                     std::make_shared<salontest::Waiter>("w" + std::to_string(i), r.scene.log));
         },
         "No", client, false, true},
        {"no reception in the client's work area", "EnterReceptionQueue", [](PersonActionsRig&) {}, "No",
         nullptr, false, false},
        {"the client pay queue", "EnterClientPayQueue", open, "Yes",
         [](PersonActionsRig& r) { return r.scene.reception->ClientPayQueue(); }, true, false},
        {"the employee pay queue", "EnterEmployeePayQueue", open, "Yes",
         [](PersonActionsRig& r) { return r.scene.reception->EmployeePayQueue(); }, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PersonActionsRig r;
        c.arrange(r);
        const auto person = r.ClientRunning(std::string(R"({"type": ")") + c.action +
                                            R"(", "params": {"YesEvent": "YES", "NoEvent": "NO"}})");
        EXPECT_EQ(r.Step(*person), c.state);
        // A case without a queue function expects no binding, so a null pointer stands for "none"
        // in the checks below.
        auto* queue = c.queue ? c.queue(r) : nullptr;
        const auto bound = person->Queue()->CurrentQueue();
        EXPECT_EQ(bound.get(), queue ? queue->queueController.get() : nullptr);
        // IsInQueue follows the binding, not the place: it is true for a refused client too, and
        // the check on the queue itself tells the two apart.
        EXPECT_EQ(person->Queue()->IsInQueue(), queue != nullptr);
        if (queue) {
            EXPECT_EQ(Queued(queue, *person), c.taken);
        }
        // Only the client queue ties the client to the reception zone; joining either pay queue
        // leaves it without a zone.
        EXPECT_EQ(PersonActionsRig::ZoneOf(*person), c.associated ? r.scene.reception : nullptr);
    }
}

TEST(QueueActionsTest, LeavingTheClientQueueMovesTheOthersUp) {
    PersonActionsRig r;
    r.reception->Open();
    auto* queue = r.scene.reception->Queue();
    // This machine has no way out of "Join" but LEAVE, so both clients stay in the queue until the
    // test sends one of them off.
    r.Root(
        R"({"variables": [{"name": "PeopleId", "type": "int"}, {"name": "AssociatedZoneId", "type": "string"}],
        "states": [{"name": "Join", "actions": [{"type": "EnterReceptionQueue"}], "transitions": {"LEAVE": "Leave"}},
                   {"name": "Leave", "actions": [{"type": "ExitReceptionQueue"}]}]})");
    const auto first = r.Client();
    const auto second = r.Client();
    // The order of these ticks is the order in the queue: first is at 0 and second at 1.
    first->Tick(0.0f);
    second->Tick(0.0f);
    ASSERT_EQ(queue->queueController->QueueCount(), 2);
    // The event enters "Leave" and runs its action at once, so the count is down without another
    // tick.
    first->SendEvent("LEAVE");
    EXPECT_EQ(queue->queueController->QueueCount(), 1);
    // The one left has moved from place 1 to place 0.
    EXPECT_EQ(queue->queueController->ElementAt(0), second->QueueListener());
}

// The reception is never opened here, so none is found. The action logs that and still finishes,
// leaving the machine free to go on.
TEST(QueueActionsTest, LeavingWithoutAReceptionIsReported) {
    PersonActionsRig r;
    const auto client = r.ClientRunning(R"({"type": "ExitReceptionQueue"})");
    platform::LogCapture log;
    EXPECT_EQ(r.Step(*client), "Finished");
    EXPECT_EQ(log.Count("#People# ExitReceptionQueue: people 1 has no reception in its work area"), 1);
}

TEST(QueueActionsTest, ReceptionWalksAndOpenChecks) {
    struct Case {
        const char* name;
        const char* action;
        bool open;
        const char* state;
        platform::Vector3 destination;
    };
    const Case cases[] = {
        {"to the entry", R"({"type": "GoToReceptionEntry"})", true, "Act", {3, 0, 0}},
        {"to the exit", R"({"type": "GoToReceptionExit"})", true, "Act", {4, 0, 0}},
        {"no reception: no walk", R"({"type": "GoToReceptionEntry"})", false, "Act", {0, 0, 0}},
        {"open",
         R"({"type": "IsZezuviderOpen", "params": {"YesEvent": "YES", "NoEvent": "NO"}})",
         true,
         "Yes",
         {}},
        {"closed",
         R"({"type": "IsZezuviderOpen", "params": {"YesEvent": "YES", "NoEvent": "NO"}})",
         false,
         "No",
         {}},
        {"watching an open reception",
         R"({"type": "CheckReceptionIsOpen", "params": {"onReceptionClosedEvent": "CLOSED"}})",
         true,
         "Act",
         {}},
        {"watching a closed reception",
         R"({"type": "CheckReceptionIsOpen", "params": {"onReceptionClosedEvent": "CLOSED"}})",
         false,
         "Closed",
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PersonActionsRig r;
        auto* view = r.scene.reception->ReceptionView().Get();
        auto entry = r.scene.Object("Entry");
        // The entry at 3 and the exit at 4 differ, so the destination shows which of the two the
        // action chose.
        entry->transform().SetPosition({3, 0, 0});
        view->hasEntryPoint = true;
        view->entryPoint = entry;
        auto exit = r.scene.Object("Exit");
        exit->transform().SetPosition({4, 0, 0});
        view->exitPoint = exit;
        // Left unopened, the reception is not found even though its view has both points, and the
        // walk does not start.
        if (c.open) r.reception->Open();
        const auto client = r.ClientRunning(c.action);
        r.Step(*client);
        EXPECT_EQ(r.Step(*client), c.state);  // a second frame: watches run every frame
        // Clients that do not walk have stood at the origin throughout, so their cases expect a
        // zero destination.
        EXPECT_EQ(PersonActionsRig::Destination(*client), c.destination);
    }
}

}  // namespace
}  // namespace personfsmtest
