/*
 * Drives a bound reception through simulated seconds and checks who leaves its three queues, and
 * what opening, closing and disposing change. Waiters write lines such as "c0 out" or "payer
 * closed" to a shared log, and the tests compare that log or count its lines. The queues move when
 * a test calls Second(), so desks, seats and waiters are set up first and the result is read
 * afterwards. The client queue must be opened before it accepts anyone, while the two pay queues
 * work from the start.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ReceptionScene.h"

namespace salontest {
namespace {

using Lines = std::vector<std::string>;

// One row of the release table. `outAfterEachSecond` holds running totals, not clients per second,
// and its length decides how many seconds the case runs.
struct QueueCase {
    const char* name;
    int staffedDesks;
    bool someoneWaiting;
    int seats;
    int queued;
    std::vector<int> outAfterEachSecond;
};

TEST(ReceptionControllerTest, TheClientQueueReleasesOneClientPerSecondWhenAPlaceExists) {
    // In the first row c0 takes one desk in second 1 and c1 the other in second 2; with no desk
    // left and no seats, c2 stays and the total rests at 2. In the fifth row c0 takes the only
    // seat, so the second client stays although both desks are free.
    const std::vector<QueueCase> cases = {
        {"two staffed desks, three clients: two seconds, two clients", 2, false, 0, 3, {1, 2, 2, 2}},
        {"a desk whose receptionist is not in place releases none", 0, false, 0, 2, {0, 0}},
        {"one staffed desk of two", 1, false, 0, 2, {1, 1}},
        {"someone waits: a free desk is not enough", 2, true, 0, 2, {0, 0}},
        {"someone waits: a free seat releases the head", 2, true, 1, 2, {1, 1}},
        {"nobody waits and no desk: a free seat releases the head", 0, false, 1, 2, {1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReceptionScene scene(c.seats);
        for (int desk = 0; desk < c.staffedDesks; ++desk) scene.StaffDesk(desk);
        scene.waiting->anyoneWaiting = c.someoneWaiting;
        scene.reception->OpenQueue();
        scene.QueueClients(c.queued);
        std::vector<int> out;
        for (std::size_t s = 0; s < c.outAfterEachSecond.size(); ++s) {
            scene.Second();
            out.push_back(scene.Out());
        }
        EXPECT_EQ(out, c.outAfterEachSecond);
    }
}

TEST(ReceptionControllerTest, TheWaitingAreaIsTheFirstZoneOfTheWorkAreaWithAWaitingTemplate) {
    ReceptionScene scene;
    EXPECT_EQ(scene.reception->WaitingArea(), nullptr) << "looked up at the first opening";
    scene.reception->OpenQueue();
    EXPECT_EQ(scene.reception->WaitingArea(), scene.waitingArea);
    EXPECT_TRUE(scene.reception->IsOpen());
}

TEST(ReceptionControllerTest, TheClientQueueStartsClosedWhileThePayQueuesMoveEverySecond) {
    ReceptionScene scene;
    // The queues hold their elements weakly, so these local pointers must outlive the call to
    // Second().
    auto payer = std::make_shared<Waiter>("payer", scene.log);
    auto employee = std::make_shared<Waiter>("employee", scene.log);
    auto early = std::make_shared<Waiter>("early", scene.log);
    EXPECT_FALSE(scene.reception->Queue()->TryToEnqueue(early)) << "closed until the salon opens";
    EXPECT_TRUE(scene.reception->ClientPayQueue()->TryToEnqueue(payer));
    EXPECT_TRUE(scene.reception->EmployeePayQueue()->TryToEnqueue(employee));
    scene.Second();
    EXPECT_EQ(*scene.log, (Lines{"payer out", "employee out"}));
}

TEST(ReceptionControllerTest, AnOccupiedPayPlaceHoldsItsQueue) {
    ReceptionScene scene;
    // Slots are numbered in the order the scene adds them: receptionist and desk at 0 and 1, again
    // at 2 and 3, then the client pay place at 4 and the employee pay place at 5.
    scene.ReceptionSlot(4)->Associate(7);
    auto payer = std::make_shared<Waiter>("payer", scene.log);
    ASSERT_TRUE(scene.reception->ClientPayQueue()->TryToEnqueue(payer));
    scene.Second();
    EXPECT_TRUE(scene.log->empty());
    scene.ReceptionSlot(4)->Free();
    scene.Second();
    EXPECT_EQ(*scene.log, (Lines{"payer out"}));
}

TEST(ReceptionControllerTest, ClosingTellsTheQueuedClientsAndStopsTheClientQueueOnly) {
    ReceptionScene scene;
    scene.StaffDesk(0);
    scene.reception->OpenQueue();
    scene.QueueClients(1);
    auto payer = std::make_shared<Waiter>("payer", scene.log);
    ASSERT_TRUE(scene.reception->ClientPayQueue()->TryToEnqueue(payer));
    scene.reception->CloseQueue();
    // The payer is already queued at this point, yet only the client's line appears: closing
    // leaves the pay queues alone.
    EXPECT_EQ(*scene.log, (Lines{"c0 closed"}));
    EXPECT_FALSE(scene.reception->IsOpen());
    scene.Second();
    EXPECT_EQ(*scene.log, (Lines{"c0 closed", "payer out"}));
}

TEST(ReceptionControllerTest, QueueOperationsRefuseDuplicatesAndAdvanceOnRemoval) {
    ReceptionScene scene;
    scene.reception->OpenQueue();
    auto a = std::make_shared<Waiter>("a", scene.log);
    auto b = std::make_shared<Waiter>("b", scene.log);
    auto* queue = scene.reception->Queue();
    EXPECT_TRUE(queue->TryToEnqueue(a));
    EXPECT_FALSE(queue->TryToEnqueue(a));
    EXPECT_TRUE(queue->TryToEnqueue(b));
    queue->TryToRemove(a);
    EXPECT_EQ(queue->queueController->QueueCount(), 1);
    // Removing the head moves b up to index 0.
    EXPECT_EQ(queue->queueController->ElementAt(0), b);
    queue->TryToRemove(a);  // no longer there
    EXPECT_EQ(queue->queueController->QueueCount(), 1);
}

TEST(ReceptionControllerTest, AReceptionWithoutQueueViewsHasNoQueues) {
    SalonSceneRig rig;
    rig.records->Add("B_RECEPTION_AREA", "ReceptionArea");
    auto object = rig.Object("Reception");
    // The view is added with its three queue views unset. Queue() still returns an object to ask,
    // but OpenQueue() cannot open anything.
    auto reception = rig.Bind<ReceptionController>("reception", "B_RECEPTION_AREA",
                                                   object->AddComponent<ReceptionZoneView>(), 1);
    ASSERT_NE(reception, nullptr);
    reception->OpenQueue();
    EXPECT_FALSE(reception->Queue()->HasQueue());
    EXPECT_FALSE(reception->IsOpen());
    EXPECT_FALSE(reception->Queue()->TryToEnqueue(std::make_shared<Waiter>("a", rig.log)));
    rig.Second();  // nothing to do, nothing breaks
}

TEST(ReceptionControllerTest, ADisposedReceptionHearsNoMoreSeconds) {
    ReceptionScene scene;
    auto payer = std::make_shared<Waiter>("payer", scene.log);
    ASSERT_TRUE(scene.reception->ClientPayQueue()->TryToEnqueue(payer));
    scene.reception->Dispose();
    EXPECT_FALSE(scene.reception->ClientPayQueue()->HasQueue());
    EXPECT_EQ(scene.reception->WaitingArea(), nullptr);
    scene.Second();
    // The one line was written during Dispose(); a reception that still listened would have added
    // "payer out".
    EXPECT_EQ(*scene.log, (Lines{"payer closed"})) << "unbinding closes the queue; no dequeue follows";
}

TEST(ReceptionControllerTest, TheReceptionCountsAsBuiltUnderABuiltParentWhateverItsLevel) {
    ReceptionScene scene;
    scene.reception->model()->level = 0;
    EXPECT_TRUE(scene.reception->IsBuilt());
    // Called through the base class the answer differs, so the reception's IsBuilt() hides the
    // base method and does not override it. Code that holds a plain ZoneController reference gets
    // the answer that goes by level.
    EXPECT_FALSE(static_cast<modules::zones::ZoneController&>(*scene.reception).IsBuilt());
}

}  // namespace
}  // namespace salontest
