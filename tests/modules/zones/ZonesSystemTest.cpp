/*
 * Drives the registry through creation, lookup, removal and ticking, then the services that create
 * zones from scene views and link them to parents, and last the installers in a real container.
 * Zones come from static models by template id, and a build started with LevelUp advances when the
 * registry ticks. Much of the file covers listeners that change the registry while it is ticking:
 * they run inside the tick of the zone whose build has just finished, so order and lifetime
 * matter. A null Build() serves as the sign that a zone has been disposed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ZoneFakes.h"
#include "modules/wiring/TimedJobsGameDefaultInstaller.h"
#include "modules/wiring/TimedJobsModuleInstaller.h"
#include "modules/wiring/ZonesGameDefaultInstaller.h"
#include "modules/wiring/ZonesModuleInstaller.h"
#include "modules/zones/ZonesCreationDefaultService.h"
#include "modules/zones/ZonesHierarchyDefaultService.h"
#include "modules/zones/ZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/log/LogCapture.h"

namespace zonetest {
namespace {

// Hands out views in the order the test lists them, which becomes the order in which zones are
// created.
struct SceneViews : Secondary::IZonesInSceneService {
    std::vector<platform::Ref<Secondary::IZoneView>> FindZoneViewsInScene() override {
        return {views.begin(), views.end()};
    }
    std::vector<std::shared_ptr<Secondary::IZoneView>> views;
};

// No registered zone is of this class, so it shows that a typed search filters by type.
struct DerivedZone : ZoneController {
    using ZoneController::ZoneController;
};

// Keeps the order it is given, so comparing the result also checks registration order.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<ZoneController>>& zones) {
    std::vector<std::string> ids;
    for (const auto& z : zones) ids.push_back(z->model()->id);
    return ids;
}

TEST(ZonesSystemTest, CreateRegistersInitialisedZonesOnceByIdInOrder) {
    Rig rig;
    rig.statics->Add("chair", 3);
    rig.statics->Add("desk", 3);
    // An empty id is refused even though the template exists.
    EXPECT_EQ(rig.zones->Create("", "chair"), nullptr);
    EXPECT_EQ(rig.zones->Create("ghost_1", "ghost"), nullptr);  // no such template: nothing registered
    const auto b = rig.zones->Create("b", "chair");
    const auto a = rig.zones->Create("a", "desk");
    ASSERT_TRUE(a && b);
    EXPECT_NE(b->Build(), nullptr);                // initialised
    EXPECT_EQ(rig.zones->Create("b", "desk"), b);  // the id is taken: the template is not compared
    EXPECT_EQ(b->model()->templateModel->id, "chair");
    EXPECT_EQ(Ids(rig.zones->Zones()), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(rig.zones->Find("a"), a);
    EXPECT_EQ(rig.zones->Find("ghost_1"), nullptr);
    a->model()->level = 1;
    EXPECT_EQ(Ids(rig.zones->Find([](const ZoneController& z) { return z.model()->level == 0; })),
              (std::vector<std::string>{"b"}));
    EXPECT_EQ(rig.zones->FindFirst([](const ZoneController&) { return true; }), b);
    // The zones here are plain ZoneController objects, so the type filter alone leaves nothing.
    EXPECT_TRUE(rig.zones->Find<DerivedZone>(nullptr).empty());
    EXPECT_EQ(
        rig.zones->FindFirst<ZoneController>([](const ZoneController& z) { return z.model()->id == "a"; }),
        a);
}

TEST(ZonesSystemTest, RemoveAndDisposeDisposeTheirZones) {
    Rig rig;
    rig.statics->Add("chair", 3);
    const auto a = rig.zones->Create("a", "chair");
    const auto b = rig.zones->Create("b", "chair");
    // Removing an unknown id changes nothing.
    rig.zones->Remove("missing");
    rig.zones->Remove("a");
    // The local pointer keeps the object alive after removal, so its disposed state can still be
    // read.
    EXPECT_EQ(a->Build(), nullptr);  // disposed
    EXPECT_EQ(Ids(rig.zones->Zones()), (std::vector<std::string>{"b"}));
    rig.zones->Dispose();
    EXPECT_EQ(b->Build(), nullptr);
    EXPECT_TRUE(rig.zones->Zones().empty());
    EXPECT_EQ(rig.zones->FindFirst(nullptr), nullptr);
    // Ticking a disposed registry has to be harmless.
    rig.zones->Tick(1.0f);
}

TEST(ZonesSystemTest, TickAdvancesEveryZonesBuildAndSurvivesAListenerRemovingZones) {
    Rig rig;
    // One second to level 1, so a single one-second tick finishes both builds.
    rig.statics->Add("chair", 3, {1});
    auto [a, aView] = rig.Zone("a", "chair");
    auto [b, bView] = rig.Zone("b", "chair");
    a->Build()->LevelUp();
    b->Build()->LevelUp();
    // Zone a finishes and is removed from inside its own tick; b still ticks in this frame.
    rig.events->onBuildFinished = [&](ZoneController& zone) {
        if (zone.model()->id == "a") rig.zones->Remove("a");
    };
    rig.Ticks(1, 1.0f);
    // The local pointer a still holds the zone after its removal, so its level can be read here.
    EXPECT_EQ(a->model()->level, 1);
    EXPECT_EQ(b->model()->level, 1);
    EXPECT_EQ(Ids(rig.zones->Zones()), (std::vector<std::string>{"b"}));
}

TEST(ZonesSystemTest, ZonesRemovedFromInsideTheirOwnTickLiveUntilItEndsAndSkipNobody) {
    Rig rig;
    rig.statics->Add("chair", 3, {1});
    for (const char* id : {"a", "b", "c"}) {
        // Both pointers go out of scope at the end of each turn, which leaves the registry as the
        // owner of the zone.
        auto [zone, view] = rig.Zone(id, "chair");
        zone->Build()->LevelUp();
    }
    // The registry holds the zones alone: a and b are released by their own finish; a zone made
    // meanwhile waits for the next tick.
    rig.events->onBuildFinished = [&](ZoneController& zone) {
        // A copy, because the id is still needed after Remove has taken the zone out.
        const std::string id = zone.model()->id;
        if (id == "c") return;
        rig.zones->Remove(id);
        if (id == "a") rig.zones->Create("d", "chair")->Build()->LevelUp();
    };
    rig.Ticks(1, 1.0f);
    // Removal keeps the order of those that stay, and d goes to the end, behind c.
    EXPECT_EQ(Ids(rig.zones->Zones()), (std::vector<std::string>{"c", "d"}));
    EXPECT_EQ(rig.zones->Find("c")->model()->level, 1);  // not skipped by the removals before it
    EXPECT_EQ(rig.zones->Find("d")->model()->level, 0);  // not ticked in the tick that made it
}

// Builds started by a listener mid-tick: a zone after the one ticking is ticked in the same frame, one
// before it from the next frame on; nobody is ticked twice.
TEST(ZonesSystemTest, BuildsStartedDuringATickFollowTheZoneOrder) {
    Rig rig;
    // Level 1 takes one second and level 2 takes two.
    rig.statics->Add("chair", 3, {1, 2});
    auto [before, beforeView] = rig.Zone("before", "chair");
    auto [starter, starterView] = rig.Zone("starter", "chair");
    auto [after, afterView] = rig.Zone("after", "chair");
    rig.events->onBuildFinished = [&](ZoneController& zone) {
        // The two builds started below also end in this callback; without this check they would
        // start further builds.
        if (&zone != starter.get()) return;
        before->Build()->LevelUp();
        after->Build()->LevelUp();
    };
    starter->Build()->LevelUp();
    // The order is before, starter, after. The tick has passed before when starter finishes, so
    // before waits at zero elapsed, while after is still to come and gets the full second.
    rig.Ticks(1, 1.0f);
    EXPECT_EQ(after->model()->level, 1);  // its one-second build ran in this frame
    EXPECT_EQ(before->model()->level, 0);
    ASSERT_TRUE(before->Build()->IsBuilding());
    EXPECT_EQ(before->Build()->BuildJob()->TimeElapsed(), 0.0);
    rig.Ticks(1, 1.0f);
    EXPECT_EQ(before->model()->level, 1);
}

// The registry counts the zones that need a tick and reads none while the count is 0: zones leaving or
// ending their builds in every way keep the count right, so a later build still advances.
TEST(ZonesSystemTest, ZonesThatStopBuildingInAnyWayLeaveLaterBuildsTicking) {
    Rig rig;
    // One entry serves all levels: level 2 lies past the table and takes the last value, so each
    // build lasts two seconds.
    rig.statics->Add("chair", 3, {2});
    auto [a, aView] = rig.Zone("a", "chair");
    auto [b, bView] = rig.Zone("b", "chair");
    auto [c, cView] = rig.Zone("c", "chair");
    a->Build()->LevelUp();
    b->Build()->LevelUp();
    // Brings a and b to one of two seconds, so both are in mid-build when they are interrupted.
    rig.Ticks(1, 1.0f);
    rig.zones->Remove("a");               // leaves while building
    // Finishes the build at once, bringing b to level 1 without a tick.
    b->Build()->FinishBuildingProcess();  // ends outside a tick
    b->Build()->LevelUp();
    b->Build()->LevelUp();  // a second job replaces the first
    rig.Ticks(2, 1.0f);
    // Two LevelUp calls raised the level by one, from 1 to 2, because the replaced job must
    // neither finish nor stay in the count.
    EXPECT_EQ(b->model()->level, 2);
    // With the count at 0 the registry skips its zones. Had an earlier step lowered the count once
    // too often, the build of c below could be left without ticks.
    rig.Ticks(1, 1.0f);  // nobody builds

    c->Build()->LevelUp();
    c->Initialize();  // made again: the build is dropped
    c->Build()->LevelUp();
    rig.Ticks(2, 1.0f);
    // The first job of c is gone, and the second had its full two seconds.
    EXPECT_EQ(c->model()->level, 1);

    // The registry can be used again after Dispose, with a count that starts afresh.
    rig.zones->Dispose();
    const auto d = rig.zones->Create("d", "chair");
    d->Build()->LevelUp();
    rig.Ticks(2, 1.0f);
    EXPECT_EQ(d->model()->level, 1);
}

// Tick is virtual: a zone of a derived class is ticked on every frame, building or not.
TEST(ZonesSystemTest, ZonesOfDerivedClassesTickEveryFrame) {
    struct CountingZone : ZoneController {
        using ZoneController::ZoneController;
        void Tick(float deltaTime) override {
            // Counted before the base call, so a frame counts whatever the base class does with
            // it.
            ++ticks;
            ZoneController::Tick(deltaTime);
        }
        int ticks = 0;
    };
    struct Factory : Secondary::IZoneControllerFactory {
        std::shared_ptr<ZoneController> Create(std::shared_ptr<ZoneModel> model) override {
            // The other two constructor arguments are null, and the zone can still build: its two
            // seconds fit into the three ticks below.
            return std::make_shared<CountingZone>(std::move(model), nullptr, nullptr);
        }
    };
    auto statics = std::make_shared<StaticModels>();
    statics->Add("chair", 3, {2});
    ZonesSystem zones(std::make_shared<ZoneModelDefaultFactory>(statics), std::make_shared<Factory>());
    // The cast gives null if the registry did not use this factory, which the assertion below
    // catches.
    const auto idle = std::dynamic_pointer_cast<CountingZone>(zones.Create("idle", "chair"));
    const auto building = std::dynamic_pointer_cast<CountingZone>(zones.Create("building", "chair"));
    ASSERT_TRUE(idle && building);
    building->Build()->LevelUp();
    for (int i = 0; i < 3; ++i) zones.Tick(1.0f);
    EXPECT_EQ(idle->ticks, 3);
    EXPECT_EQ(building->ticks, 3);
    EXPECT_EQ(building->model()->level, 1);
}

TEST(ZonesCreationTest, OneZonePerSceneViewWithItsInitialLevelAndFailuresLogged) {
    Rig rig;
    rig.statics->Add("chair", 3);
    auto scene = std::make_shared<SceneViews>();
    auto first = rig.View("chair_1", "chair");
    first->initialLevel = 2;
    first->AddSlots(2);
    // There is no static model for sofa, so creating this zone fails; it sits between two good
    // views to show that the loop goes on.
    auto broken = rig.View("sofa_1", "sofa");
    auto second = rig.View("chair_2", "chair");
    scene->views = {first, broken, second};
    std::vector<std::string> injected;
    // The callback gets each view, sofa_1 included, so a view is injected whether or not its zone
    // can be made.
    ZonesCreationDefaultService creation(
        rig.zones, scene, [&](const platform::Ref<Secondary::IZoneView>& v) { injected.push_back(v->Id()); });
    platform::LogCapture capture;
    creation.Create();

    EXPECT_EQ(injected, (std::vector<std::string>{"chair_1", "sofa_1", "chair_2"}));
    EXPECT_TRUE(capture.Contains("Failed to create controller for zone view sofa_1"));
    EXPECT_EQ(Ids(rig.zones->Zones()), (std::vector<std::string>{"chair_1", "chair_2"}));
    const auto zone = rig.zones->Find("chair_1");
    EXPECT_EQ(zone->model()->level, 2);
    EXPECT_TRUE(zone->IsBuilt());
    EXPECT_EQ(zone->baseView(), first);
    EXPECT_EQ(zone->Slots()->Count(), 2u);
    const auto& log = *rig.log;
    // The second search starts from this position, so it succeeds only if ShowLevel 2 was logged
    // after Initialize.
    const auto initialised = std::ranges::find(log, "chair_1: Initialize");
    ASSERT_NE(initialised, log.end());
    EXPECT_NE(std::find(initialised, log.end(), "chair_1: ShowLevel 2"), log.end());

    // A later load replaces the scene's level.
    zone->Load(ZoneSaveModel{});
    // A default save holds level 0 and wins over the 2 taken from the view; the higher of the two
    // is not kept.
    EXPECT_EQ(zone->model()->level, 0);
}

TEST(ZonesHierarchyTest, ZonesAreLinkedUnderTheZoneOfTheirParentViewAndShown) {
    Rig rig;
    rig.statics->Add("room", 1);
    rig.statics->Add("chair", 2);
    auto [room, roomView] = rig.Zone("room_1", "room");
    auto [chair, chairView] = rig.Zone("chair_1", "chair");
    // Set after both zones were bound, so the link has to be found when the hierarchy is resolved.
    chairView->parent = roomView;
    chair->model()->level = 2;
    // Drops the lines from binding, so the comparison below sees just the calls made by
    // ResolveHierarchy.
    rig.log->clear();

    ZonesHierarchyDefaultService(rig.zones).ResolveHierarchy();
    EXPECT_EQ(chair->Hierarchy()->ParentZone(), room);
    EXPECT_EQ(room->Hierarchy()->ParentZone(), nullptr);
    EXPECT_EQ(rig.zones->FindParentZoneInScene(*chair), room);
    // The view of the room names no parent, so the search ends in null.
    EXPECT_EQ(rig.zones->FindParentZoneInScene(*room), nullptr);
    // The root stays visible and shows its not-built look; the child is hidden under the unbuilt room.
    EXPECT_EQ(*rig.log, (Lines{"room_1: ShowLevel 0", "chair_1: Hide"}));
    // The chair is at level 2, yet it does not count as built while its parent room is at level 0.
    EXPECT_FALSE(chair->IsBuilt());
}

TEST(ZonesInstallersTest, ModuleAndDefaultInstallersWireAPlayableZonesSystem) {
    auto statics = std::make_shared<StaticModels>();
    statics->Add("chair", 2, {5});
    auto log = std::make_shared<Lines>();
    auto scene = std::make_shared<SceneViews>();
    auto view = std::make_shared<FakeZoneView>("chair_1", "chair", log);
    view->AddSlots(1);
    scene->views = {view};
    auto slotEvents = std::make_shared<RecordingSlotEvents>();

    platform::DiContainer container;
    // These three services are supplied by the test; the installers provide the rest of what is
    // resolved below.
    container.Bind<Secondary::IZoneStaticModelsService>().FromInstance(statics);
    container.Bind<Secondary::IZonesInSceneService>().FromInstance(scene);
    container.Bind<Secondary::ISlotEventsListener>().FromInstance(slotEvents);
    modules::wiring::TimedJobsGameDefaultInstaller timedJobsDefaults;
    modules::wiring::TimedJobsModuleInstaller timedJobsModule;
    modules::wiring::ZonesGameDefaultInstaller zonesDefaults;
    modules::wiring::ZonesModuleInstaller zonesModule;
    container.Install(timedJobsDefaults);
    container.Install(timedJobsModule);
    container.Install(zonesDefaults);
    container.Install(zonesModule);
    // Installing is over at this point, and services are resolved from here on.
    container.Finalize();

    // Zones must exist before ResolveHierarchy can link them, so creation comes first.
    container.Resolve<Primary::IZonesCreationService>()->Create();
    container.Resolve<Primary::IZonesHierarchyService>()->ResolveHierarchy();
    const auto zones = container.Resolve<Primary::IZonesSystem>();
    const auto zone = zones->Find("chair_1");
    ASSERT_TRUE(zone);

    // Default build speeds {0, 1}: nothing moves until a speed-up.
    zone->Build()->LevelUp();
    zones->Tick(5.0f);
    EXPECT_EQ(zone->model()->level, 0);
    // Moves the speed from factor 0 to factor 1, so the next tick of five seconds covers the whole
    // five-second build.
    zone->Build()->SpeedUp();
    zones->Tick(5.0f);
    EXPECT_EQ(zone->model()->level, 1);

    zone->Slots()->FindSlot(0)->Associate(4);
    EXPECT_EQ(slotEvents->heard, (Lines{"assigned 0 to 4"}));

    const auto jobs = container.Resolve<modules::timedjobs::Primary::ITimedJobsSystem>();
    // An empty listener pointer is accepted: the job is made without anyone to notify.
    const auto job =
        zone->TimedJobs()->CreateJob(std::weak_ptr<modules::timedjobs::Secondary::ITimedJobEventsListener>());
    ASSERT_TRUE(job);
    // Finding the job in the container's jobs system proves that the zone was wired to that same
    // instance and not to one of its own.
    EXPECT_EQ(jobs->CurrentJobs().size(), 1u);
}

}  // namespace
}  // namespace zonetest
