/*
 * Runs the waiting area service against a reception with real desk slots and clients that write
 * down what they are told. Clients enter a queue in arrival order; each tick ages them, sends away
 * those whose patience has run out and gives at most one free, staffed desk place to the head of
 * the queue. The clients share one log with the rig, so the order of its lines shows the order of
 * the service's callbacks. A place counts as taken only once the client has associated itself with
 * the slot, which the test client does in its own callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "modules/zones/SlotController.h"
#include "platform/di/DiContainer.h"
#include "salon/game/clients/WaitingAreaService.h"
#include "salon/game/time/ReceptionService.h"
#include "salon/game/wiring/WaitingServiceGameInstaller.h"
#include "salon/rules/reception/ReceptionScene.h"

namespace salon::game::clients {
namespace {

using Log = std::vector<std::string>;

// A waiting client: ages by the ticks, and takes the place it is given as the client's waiting part does.
struct Waiting : rules::IWaitingAreaQueueElement {
    Waiting(std::string name, float maxWait, int personId, std::shared_ptr<Log> log)
        : name(std::move(name)), maxWait(maxWait), personId(personId), log(std::move(log)) {}

    // The service weighs this against GetMaxWaitTime(), and reaching the limit is enough: with a
    // limit of 2, two ticks of 1 end the wait.
    [[nodiscard]] float TimeWaiting() const override { return time; }
    [[nodiscard]] float GetMaxWaitTime() const override { return maxWait; }
    void AddBonusTimeOut(float) override {}
    // Setting the time back to zero is what gives a client that is added again its full patience.
    void OnWaitStart() override { time = 0; }
    void OnWaitTimeOut() override { log->push_back(name + " timeout"); }
    void OnWaitFinished(const std::shared_ptr<modules::zones::SlotController>& slot) override {
        log->push_back(name + " placed at " + std::to_string(slot->Id()));
        // The client books the slot itself. Without this the slot would stay free, and the next
        // tick could give the same place to the next client.
        slot->Associate(personId);
    }
    void OnWaitForceExit() override { log->push_back(name + " forced out"); }
    void Tick(float deltaTime) override { time += deltaTime; }

    std::string name;
    float maxWait;
    int personId;
    std::shared_ptr<Log> log;
    float time = 0;
};

// A reception with two desk places (slots 1 and 3, each behind its receptionist's place) and the service.
struct WaitingRig {
    // Members are built in this order: the reception reads the scene's zones and the service takes
    // the reception, so neither may move above what it uses.
    salontest::ReceptionScene scene;
    std::shared_ptr<time::ReceptionService> reception =
        std::make_shared<time::ReceptionService>(time::ReceptionService::Ports{scene.zones, nullptr, {}});
    WaitingAreaService service{reception};
    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::vector<std::shared_ptr<Waiting>> clients;

    WaitingRig() {
        reception->Open();
        service.Initialize();
    }
    std::shared_ptr<Waiting> Add(const std::string& name, float maxWait) {
        // Person ids run from 10 by arrival, 10 for the first and 11 for the second, so two
        // clients never book a slot under the same id.
        auto client = std::make_shared<Waiting>(name, maxWait, 10 + static_cast<int>(clients.size()), log);
        clients.push_back(client);
        service.AddElementToQueue(client);
        return client;
    }
    [[nodiscard]] std::vector<std::string> Queue() const {
        std::vector<std::string> names;
        // The downcast holds because the rig's elements enter through Add, or are one of its
        // clients added again, and so are of type Waiting.
        for (const auto& element : service.ElementsInQueue())
            names.push_back(std::static_pointer_cast<Waiting>(element)->name);
        return names;
    }
};

// One row of the table: the desks that have a receptionist, the clients' patience, the ticks to
// run, then the exact log and the queue expected after the last tick.
struct TickCase {
    const char* name;
    std::vector<int> staffedDesks;
    std::vector<float> maxWaits;  // clients "a", "b", ... in arrival order
    std::vector<float> deltas;
    Log heard;
    std::vector<std::string> stillWaiting;
};

TEST(WaitingAreaServiceTest, PlacesAtMostTheLongestWaitingClientPerTickAndSendsAwayTheImpatient) {
    // Traced for the row where the head times out: after the first tick a has waited 1 of 1 and
    // leaves, but the place is not handed on in that tick. On the second tick b, at 2 of 10, is
    // the head and is placed at slot 1.
    const std::vector<TickCase> cases = {
        {"no client", {0}, {}, {1}, {}, {}},
        {"one free place goes to the first arrival", {0}, {10, 10}, {1}, {"a placed at 1"}, {"b"}},
        {"two free places still one per tick", {0, 1}, {10, 10}, {1}, {"a placed at 1"}, {"b"}},
        {"the next tick places the next one",
         {0, 1},
         {10, 10},
         {1, 1},
         {"a placed at 1", "b placed at 3"},
         {}},
        {"a taken place is not given twice", {0}, {10, 10}, {1, 1}, {"a placed at 1"}, {"b"}},
        {"no receptionist at the post, no place", {}, {10}, {1, 1}, {}, {"a"}},
        {"patience runs out at the max wait exactly", {}, {2, 5}, {1, 1}, {"a timeout"}, {"b"}},
        {"the head timing out leaves the place for the next tick",
         {0},
         {1, 10},
         {1, 1},
         {"a timeout", "b placed at 1"},
         {}},
        {"a later client times out while the head is placed",
         {0},
         {10, 1},
         {1},
         {"b timeout", "a placed at 1"},
         {}},
        {"a timed-out client is told once", {}, {1}, {1, 1}, {"a timeout"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig for each row keeps slots, queue and log from leaking into the next one.
        WaitingRig rig;
        for (int desk : c.staffedDesks) rig.scene.StaffDesk(desk);
        // Names come from the index, 0 giving "a" and 1 giving "b", and match the names in the
        // expected logs.
        for (std::size_t i = 0; i < c.maxWaits.size(); ++i)
            rig.Add(std::string(1, static_cast<char>('a' + i)), c.maxWaits[i]);
        for (float delta : c.deltas) rig.service.Tick(delta);
        EXPECT_EQ(*rig.log, c.heard);
        EXPECT_EQ(rig.Queue(), c.stillWaiting);
        EXPECT_EQ(rig.service.IsThereAnyElementWaiting(), !c.stillWaiting.empty());
    }
}

TEST(WaitingAreaServiceTest, AddingAWaitingClientAgainKeepsItsPlaceAndRestartsItsWait) {
    WaitingRig rig;
    const auto a = rig.Add("a", 3);
    rig.Add("b", 10);
    // Client a has now waited 2 of its 3. Without the restart the next tick of 2 would bring it to
    // 4 and time it out.
    rig.service.Tick(2);
    rig.service.AddElementToQueue(a);
    EXPECT_EQ(rig.Queue(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FLOAT_EQ(a->time, 0);
    rig.service.Tick(2);  // 2 s since the restart: still patient
    EXPECT_TRUE(rig.log->empty());

    rig.scene.StaffDesk(0);
    // At 2.1 of 3 client a is still patient, and being placed ahead of b shows that it kept the
    // head of the queue.
    rig.service.Tick(0.1f);
    EXPECT_EQ(*rig.log, (Log{"a placed at 1"}));
}

TEST(WaitingAreaServiceTest, ClosingEmptiesTheQueueWithoutTellingTheClients) {
    WaitingRig rig;
    rig.Add("a", 10);
    rig.Add("b", 10);
    rig.service.RemoveAllElementsFromQueue();
    EXPECT_FALSE(rig.service.IsThereAnyElementWaiting());
    rig.scene.StaffDesk(0);
    // A tick of 20 is past both limits of 10 and a desk is staffed, so a client left in the queue
    // would have logged a timeout or a placement.
    rig.service.Tick(20);
    EXPECT_TRUE(rig.log->empty());

    // Dispose needs a client in the queue here, otherwise the check after it would pass on a queue
    // that was already empty.
    rig.Add("a2", 10);
    rig.service.Dispose();
    EXPECT_FALSE(rig.service.IsThereAnyElementWaiting());
}

TEST(WaitingAreaServiceTest, WithoutReceptionsNobodyIsPlacedAndTheInstallerBindsOneService) {
    WaitingAreaService alone(nullptr);
    auto log = std::make_shared<Log>();
    alone.AddElementToQueue(std::make_shared<Waiting>("a", 10, 1, log));
    // A null element is dropped rather than queued, hence the size of 1 below.
    alone.AddElementToQueue(nullptr);
    alone.Tick(1);
    EXPECT_TRUE(log->empty());
    EXPECT_EQ(alone.ElementsInQueue().size(), 1u);

    platform::DiContainer container;
    wiring::WaitingServiceGameInstaller installer;
    installer.InstallBindings(container);
    container.Finalize();
    const auto first = container.Resolve<rules::Secondary::IWaitingAreaService>();
    ASSERT_NE(first, nullptr);
    // Resolving twice must give the same object, since two services would each keep a queue of
    // their own.
    EXPECT_EQ(first, container.Resolve<rules::Secondary::IWaitingAreaService>());
    EXPECT_NE(std::dynamic_pointer_cast<WaitingAreaService>(first), nullptr);
}

}  // namespace
}  // namespace salon::game::clients
