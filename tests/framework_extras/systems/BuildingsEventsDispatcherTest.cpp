/*
 * Tests the dispatcher that watches the building registry and turns changes into messages on a
 * bus. Initialize notes the buildings already there; a later check reports new ones as created and
 * ended constructions as finished, and asks the building system to finish those that are due.
 * Tests either call CheckForEvents directly, which works without Enable, or drive Tick to test the
 * timing. Finishing is local first, so the server call is seen after the server rig has run
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/messaging/MessageBus.h"
#include "core/messaging/MessageHandler.h"
#include "framework_extras/systems/BuildingRig.h"
#include "framework_extras/systems/BuildingsEventsDispatcher.h"

namespace framework_extras::systems {
namespace {

using namespace buildingtest;

// A dispatcher over the building rig's registry and system, on a local bus, with a frame time the test
// sets. Events read "created:<id>" and "finished:<id>".
struct DispatcherRig {
    DispatcherRig() {
        // The callback reads the member when it is called, so a test can change frameTime midway
        // and later ticks use the new value.
        dispatcher = std::make_shared<BuildingsEventsDispatcher>(buildings.registry, bus, buildings.system,
                                                                 [this] { return frameTime; });
        subscriptions.push_back(
            bus->Subscribe<BuildingCreatedEvent>(core::messaging::MessageHandler<BuildingCreatedEvent>(
                [this](const BuildingCreatedEvent& e) { events.push_back("created:" + e.building->Id()); })));
        subscriptions.push_back(bus->Subscribe<BuildingFinishedEvent>(
            core::messaging::MessageHandler<BuildingFinishedEvent>([this](const BuildingFinishedEvent& e) {
                events.push_back("finished:" + e.building->Id());
            })));
    }
    // Ticks the dispatcher alone. The server rig gets no frames, so its requests do not leave
    // here.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) dispatcher->Tick();
    }
    // Counts requests that have left, so it stays at 0 until frames have run.
    std::size_t FinishCalls() const {
        return buildings.server.SentTo("/BuildingService/FinishLevelUp").size();
    }

    BuildingRig buildings;
    std::shared_ptr<core::messaging::MessageBus> bus = std::make_shared<core::messaging::MessageBus>();
    std::shared_ptr<BuildingsEventsDispatcher> dispatcher;
    std::vector<platform::Subscription> subscriptions;
    std::vector<std::string> events;
    float frameTime = 0.25f;
};

TEST(BuildingsEventsDispatcher, ANewBuildingIsReportedAtTheNextCheckAndFinishedOnceWhenDue) {
    DispatcherRig rig;
    rig.dispatcher->Initialize();
    rig.dispatcher->CheckForEvents();
    EXPECT_TRUE(rig.events.empty()) << "the main building was there at start";

    ASSERT_EQ(rig.buildings.system->Create("m1", "mill", true), 200);
    // The mill is now due as well as new. The creation is reported first and the finish waits for
    // the next check; the third check shows that it is not repeated.
    rig.buildings.Wait(10);
    EXPECT_TRUE(rig.events.empty());
    rig.dispatcher->CheckForEvents();
    EXPECT_EQ(rig.events, std::vector<std::string>{"created:m1"}) << "due, but new in this check";
    rig.dispatcher->CheckForEvents();
    rig.dispatcher->CheckForEvents();
    EXPECT_EQ(rig.events, (std::vector<std::string>{"created:m1", "finished:m1"}));
    // A creation finishes at level 0; level 1 is the first upgrade.
    EXPECT_EQ(rig.buildings.State("m1")->level, 0);
    rig.buildings.server.FramesUntil([&] { return rig.FinishCalls() > 0; });
    EXPECT_EQ(rig.FinishCalls(), 1u);
}

TEST(BuildingsEventsDispatcher, AnUpgradeDueOrFinishedElsewhereRaisesOneFinishedEvent) {
    DispatcherRig rig;
    rig.buildings.AddRecord("m2", "mill", 1, true);  // upgrading to 2, started at the rig's start
    rig.buildings.AddRecord("m3", "mill", 0, false);
    rig.buildings.system->Init();
    // Called after the records are added, so that m2 and m3 count as present at the start and
    // raise no created event.
    rig.dispatcher->Initialize();
    rig.buildings.Wait(5);
    // Started at 5 s, so m3 would be due at 15 s, while m2 is due at 10 s.
    ASSERT_EQ(rig.buildings.system->Build("m3", 0, false), 200);
    rig.dispatcher->CheckForEvents();
    EXPECT_TRUE(rig.events.empty()) << "neither is due yet";

    // Ends m3 through the system, without the dispatcher, which has to notice at the next check
    // that the construction is over.
    ASSERT_EQ(rig.buildings.system->FinishBuildInstantly("m3", false), 200);
    rig.buildings.Wait(5);
    rig.dispatcher->CheckForEvents();
    rig.dispatcher->CheckForEvents();
    EXPECT_EQ(rig.events, (std::vector<std::string>{"finished:m2", "finished:m3"}));
    EXPECT_EQ(rig.buildings.State("m2")->level, 2);
    rig.buildings.server.Frame(10);
    // The instant finish of m3 went to a different route and is not counted here.
    EXPECT_EQ(rig.FinishCalls(), 1u) << "only m2 was finished by the dispatcher";
}

// Kept as the template has it: a finish the engine refuses is still reported, once per check.
TEST(BuildingsEventsDispatcher, ARefusedAutoFinishIsReportedAgainAtEveryCheck) {
    DispatcherRig rig;
    // Init is deliberately not called again. The wrapper is found in the registry, but the engine
    // refuses the finish, so the record stays under construction and the next check meets it
    // again.
    rig.buildings.AddRecord("ghost", "mill", 0, true);  // in the registry, unknown to the engine
    rig.dispatcher->Initialize();
    rig.dispatcher->CheckForEvents();
    rig.dispatcher->CheckForEvents();
    EXPECT_EQ(rig.events, (std::vector<std::string>{"finished:ghost", "finished:ghost"}));
    rig.buildings.server.Frame(10);
    EXPECT_EQ(rig.FinishCalls(), 0u);
}

TEST(BuildingsEventsDispatcher, PollsOncePerSecondOfScaledTimeOnlyWhileEnabled) {
    DispatcherRig rig;
    rig.dispatcher->Initialize();
    ASSERT_EQ(rig.buildings.system->Create("m1", "mill", true), 200);
    // 25 s of frame time while disabled. None of it may count later, or the first check after
    // Enable would come too early.
    rig.Ticks(100);
    EXPECT_TRUE(rig.events.empty()) << "disabled";

    rig.dispatcher->Enable();
    rig.Ticks(4);  // 1 s gathered; the check takes the next frame
    EXPECT_TRUE(rig.events.empty());
    rig.Ticks(1);
    EXPECT_EQ(rig.events, std::vector<std::string>{"created:m1"});

    rig.dispatcher->Disable();
    ASSERT_EQ(rig.buildings.system->Create("m2", "mill", true), 200);
    rig.Ticks(100);
    rig.frameTime = 0.0f;  // time scale 0
    rig.dispatcher->Enable();
    // Frames of 0 s add nothing, however many there are, so m2 stays unreported.
    rig.Ticks(100);
    EXPECT_EQ(rig.events.size(), 1u);
    rig.frameTime = 0.5f;
    // Two frames of 0.5 s add up to the second, and the third leaves room for the check.
    rig.Ticks(3);
    EXPECT_EQ(rig.events, (std::vector<std::string>{"created:m1", "created:m2"}));
}

TEST(BuildingsEventsDispatcher, NothingIsCheckedBeforeInitialisationAndInitialisationRunsOnce) {
    DispatcherRig rig;
    rig.dispatcher->Enable();
    // 5 s of enabled ticks without Initialize. Had a check run, the main building would have
    // appeared as created, and the final list holds just m1.
    rig.Ticks(20);
    rig.dispatcher->Initialize();
    ASSERT_EQ(rig.buildings.system->Create("m1", "mill", true), 200);
    rig.dispatcher->Initialize();  // a second call must not take m1 in as present at start
    rig.dispatcher->CheckForEvents();
    EXPECT_EQ(rig.events, std::vector<std::string>{"created:m1"});
}

}  // namespace
}  // namespace framework_extras::systems
