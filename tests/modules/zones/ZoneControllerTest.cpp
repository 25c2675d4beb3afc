/*
 * Exercises whole zones on a shared rig: building and levelling, hierarchy, what the view shows,
 * slots, saving and timed jobs. A test registers a template in statics, creates a zone from it,
 * and moves time with rig.Ticks for builds or rig.jobs->Tick for timed jobs. Views, build
 * indicators, build events and job creators can write to the one list rig.log, so the order
 * between them can be compared. Many tests clear that list just before the step they watch.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ZoneFakes.h"
#include "core/json/IJsonSystem.h"
#include "core/json/JsonSystem.h"
#include "modules/ModuleRecordsJson.h"
#include "modules/zones/ZoneController.h"
#include "platform/log/LogCapture.h"

namespace zonetest {
namespace {

// Compares whole lines, so "chair_1: Show" does not match "chair_1: ShowLevel 3".
bool Has(const Lines& lines, const std::string& line) {
    return std::ranges::find(lines, line) != lines.end();
}

// The lines logged after `from` (a position in the log).
Lines Since(const Lines& log, std::size_t from) {
    // Iterator offsets are signed, hence the cast. The position must not lie past the end of the
    // log.
    return Lines(log.begin() + static_cast<long>(from), log.end());
}

// Pass nullopt for a zone saved with no build running.
ZoneSaveModel Record(std::string id, std::string templateId, int level,
                     std::optional<BuildJobSaveModel> build) {
    ZoneSaveModel record;
    record.id = std::move(id);
    record.templateId = std::move(templateId);
    record.level = level;
    record.buildJob = build;
    return record;
}

TEST(ZoneBuildTest, EachLevelBuildsForItsTableDurationAndReportsStartAndFinish) {
    Rig rig;
    // Entry 0 is the time to reach level 1, entry 1 the time to reach level 2.
    rig.statics->Add("chair", 5, {30, 60});
    auto [zone, view] = rig.Zone("chair_1", "chair");
    rig.log->clear();

    zone->Build()->LevelUp();
    // The indicator gets its values before it is shown, then the view changes, and the build event
    // comes last.
    EXPECT_EQ(*rig.log, (Lines{"indicator bound chair_1", "indicator progress 0.00",
                               "indicator remaining 30.0", "indicator speed 0", "indicator shown",
                               "chair_1: ShowBuilding", "build started chair_1"}));
    EXPECT_TRUE(zone->Build()->IsBuilding());
    // One second short of the 30 s, so the level must not have moved yet.
    rig.Ticks(29, 1.0f);
    EXPECT_EQ(zone->model()->level, 0);
    EXPECT_NEAR(zone->Build()->RemainingTime(), 1.0f, 1e-4);
    rig.log->clear();
    rig.Ticks(1, 1.0f);
    // The level rose and shows before the game hears of it.
    EXPECT_EQ(*rig.log, (Lines{"chair_1: ShowLevel 1", "build finished chair_1 at 1"}));
    EXPECT_FALSE(zone->Build()->IsBuilding());
    EXPECT_EQ(zone->Build()->BuildJob(), nullptr);
    EXPECT_FLOAT_EQ(zone->Build()->Progress(), 1.0f);
    // One build uses one indicator and gives it back at the finish.
    EXPECT_EQ(rig.indicators->spawned, 1);
    EXPECT_EQ(rig.indicators->despawned, 1);

    for (const int level : {1, 2, 3}) {  // level 2 and beyond all take the last entry, 60 s
        SCOPED_TRACE(level);
        zone->Build()->LevelUp();
        // 59 ticks must leave the level alone and the 60th must raise it, which pins the duration
        // from both sides.
        rig.Ticks(59, 1.0f);
        EXPECT_EQ(zone->model()->level, level);
        rig.Ticks(1, 1.0f);
        EXPECT_EQ(zone->model()->level, level + 1);
    }
}

// An indicator that shows nothing hears the start, the speed and the finish, but not each frame's
// progress; the zone's own view shows it either way.
TEST(ZoneBuildTest, OnlyAnIndicatorThatShowsProgressHearsItEveryFrame) {
    for (const bool showsProgress : {true, false}) {
        SCOPED_TRACE(showsProgress ? "shows progress" : "shows nothing");
        Rig rig;
        // Set before the build starts, since that is when the indicator is spawned.
        rig.indicators->showsProgress = showsProgress;
        rig.statics->Add("chair", 5, {4});
        auto [zone, view] = rig.Zone("chair_1", "chair");
        zone->Build()->LevelUp();
        rig.log->clear();
        rig.Ticks(1, 1.0f);
        // One of 4 s is done: progress 0.25, 3 s left.
        const Lines frame = showsProgress ? Lines{"indicator progress 0.25", "indicator remaining 3.00",
                                                  "chair_1: ShowBuildingProgress 0.25"}
                                          : Lines{"chair_1: ShowBuildingProgress 0.25"};
        EXPECT_EQ(*rig.log, frame);
        zone->Build()->SpeedUp();
        // With a single factor in the table the level can't rise, yet the request is reported,
        // even to an indicator that shows no progress.
        EXPECT_EQ(rig.log->back(), "indicator speed 0");
        // Completes the 4 s of work.
        rig.Ticks(3, 1.0f);
        EXPECT_EQ(zone->model()->level, 1);
        EXPECT_EQ(rig.indicators->despawned, 1);

        zone->Build()->LevelUp();  // a new indicator is asked again
        rig.log->clear();
        rig.Ticks(1, 1.0f);
        EXPECT_EQ(rig.log->size(), frame.size());
    }
}

TEST(ZoneBuildTest, DefaultSpeedFactorsMakeNoProgressUntilASpeedUp) {
    // Level 0 runs at factor 0 and level 1 at factor 1, so time passes without work until the
    // speed-up.
    Rig rig({0.0f, 1.0f});
    rig.statics->Add("desk", 2, {10});
    auto [zone, view] = rig.Zone("desk_1", "desk");
    zone->Build()->LevelUp();
    rig.Ticks(20, 1.0f);
    EXPECT_EQ(zone->model()->level, 0);
    EXPECT_FLOAT_EQ(zone->Build()->Progress(), 0.0f);
    zone->Build()->SpeedUp();
    EXPECT_EQ(zone->Build()->SpeedLevel(), 1);
    EXPECT_TRUE(Has(*rig.log, "indicator speed 1"));
    // The twenty idle seconds earned nothing, so the full 10 s are still to be done.
    rig.Ticks(10, 1.0f);
    EXPECT_EQ(zone->model()->level, 1);
}

TEST(ZoneBuildTest, MaximumLevelRules) {
    Rig rig;
    rig.statics->Add("desk", 2, {10});
    auto [zone, view] = rig.Zone("desk_1", "desk");
    zone->model()->level = 2;
    EXPECT_TRUE(zone->IsAtMaxLevel());
    EXPECT_FALSE(zone->Build()->CanLevelUp());

    // A build finished at the maximum stays there but is still reported.
    zone->Build()->LevelUp();
    // Ends the build without waiting for its 10 s. Level 2 + 1 is held to the maximum of 2.
    zone->Build()->FinishBuildingProcess();
    EXPECT_EQ(zone->model()->level, 2);
    EXPECT_TRUE(Has(*rig.log, "build finished desk_1 at 2"));

    // Instant level-ups have no cap, and a later build never lowers such a level.
    rig.log->clear();
    zone->Build()->LevelUpInstantly();
    EXPECT_EQ(zone->model()->level, 3);
    // No "build finished" line: an instant level-up shows the level but is not reported as a
    // build.
    EXPECT_EQ(*rig.log, (Lines{"desk_1: ShowLevel 3"}));
    zone->Build()->LevelUp();
    // Simply capping at 2 would lower the zone from 3; a level already above the maximum is kept.
    zone->Build()->FinishBuildingProcess();
    EXPECT_EQ(zone->model()->level, 3);
}

TEST(ZoneBuildTest, ALevelWithoutBuildTimeIsReachedAtOnce) {
    Rig rig;
    rig.statics->Add("plant", 3, {});
    auto [zone, view] = rig.Zone("plant_1", "plant");
    rig.log->clear();
    // No job and no indicator are made, but the finish is still reported, so listeners need no
    // special case for such levels.
    zone->Build()->LevelUp();
    EXPECT_EQ(zone->model()->level, 1);
    EXPECT_EQ(zone->Build()->BuildJob(), nullptr);
    EXPECT_EQ(*rig.log, (Lines{"plant_1: ShowLevel 1", "build finished plant_1 at 1"}));
    EXPECT_EQ(rig.indicators->spawned, 0);
}

TEST(ZoneHierarchyTest, AChildUnderAnUnbuiltParentIsHiddenAndShowsItsLevelOnceTheParentIsBuilt) {
    Rig rig;
    rig.statics->Add("room", 1, {10});
    rig.statics->Add("chair", 5);
    auto [parent, parentView] = rig.Zone("room_1", "room");
    auto [child, childView] = rig.Zone("chair_1", "chair");
    // Level 3 is set before the child is attached, to prove that an unbuilt parent hides even a
    // levelled child.
    child->model()->level = 3;
    rig.log->clear();

    parent->Hierarchy()->Add(child);
    parent->Hierarchy()->Add(child);  // already a child
    parent->Hierarchy()->Add(nullptr);
    // One line for three calls: a repeated child and a null one change nothing.
    EXPECT_EQ(*rig.log, (Lines{"chair_1: Hide"}));
    EXPECT_EQ(child->Hierarchy()->ParentZone(), parent);
    EXPECT_EQ(parent->Hierarchy()->Children().size(), 1u);
    // The child's own level 3 is not enough; being built also takes a built parent.
    EXPECT_FALSE(child->IsBuilt());
    EXPECT_FALSE(child->IsParentBuilt());

    parent->Build()->LevelUp();
    rig.Ticks(10, 1.0f);
    EXPECT_TRUE(parent->IsBuilt());
    EXPECT_TRUE(child->IsBuilt());
    const auto& log = *rig.log;
    // The search for the child's line starts at the parent's, so it proves that the child is shown
    // after the parent.
    const auto parentShown = std::ranges::find(log, "room_1: ShowLevel 1");
    ASSERT_NE(parentShown, log.end());
    EXPECT_NE(std::find(parentShown, log.end(), "chair_1: ShowLevel 3"), log.end());
    EXPECT_FALSE(Has(log, "chair_1: Show"));  // the module does not show a hidden child again
}

TEST(ZoneHierarchyTest, QueriesLoopsAndRemoval) {
    Rig rig;
    rig.statics->Add("room", 1);
    rig.statics->Add("chair", 1);
    auto [room, roomView] = rig.Zone("room_1", "room");
    auto [a, aView] = rig.Zone("chair_a", "chair");
    auto [b, bView] = rig.Zone("chair_b", "chair");
    room->Hierarchy()->Add(a);
    room->Hierarchy()->Add(b);
    a->model()->level = 1;
    EXPECT_EQ(room->Hierarchy()->Find("chair_b"), b);
    // Find looks among the children and leaves out the zone it is called on, unlike FindParent
    // below.
    EXPECT_EQ(room->Hierarchy()->Find("room_1"), nullptr);
    // The predicate form returns every match; a has level 1, so b is left.
    EXPECT_EQ(room->Hierarchy()->Find([](const ZoneController& z) { return z.model()->level == 0; }),
              (std::vector<std::shared_ptr<ZoneController>>{b}));
    EXPECT_EQ(room->Hierarchy()->FindAll<ZoneController>().size(), 2u);
    // Climbs from b, which fails the test on the id, to room_1.
    EXPECT_EQ(b->Hierarchy()->FindParent<ZoneController>(
                  [](const ZoneController& z) { return z.model()->id == "room_1"; }),
              room);
    EXPECT_EQ(b->Hierarchy()->FindParent<ZoneController>(), b);  // the walk starts at the zone itself

    platform::LogCapture capture;
    // room is already a's parent. Accepting it as a child would close a circle, and a walk up the
    // parents would not end.
    a->Hierarchy()->Add(room);  // an ancestor cannot become a child
    EXPECT_EQ(a->Hierarchy()->Children().size(), 0u);
    EXPECT_TRUE(
        capture.Contains("#Zones# Zone room_1 cannot be a child of chair_a: the hierarchy would loop"));

    room->Hierarchy()->Remove(a);
    // Removal cuts the link on both sides: the parent's list and the child's parent.
    EXPECT_EQ(room->Hierarchy()->Children(), (std::vector<std::shared_ptr<ZoneController>>{b}));
    EXPECT_EQ(a->Hierarchy()->ParentZone(), nullptr);
}

TEST(ZoneViewTest, ShowingTheCurrentLevelFollowsTheBuiltState) {
    Rig rig;
    rig.statics->Add("room", 1, {10});
    rig.statics->Add("chair", 1, {10});
    auto [room, roomView] = rig.Zone("room_1", "room");
    auto [chair, chairView] = rig.Zone("chair_1", "chair");
    // The slot views wait unused until the zone logic is refreshed, so the slot count tells
    // whether a refresh ran.
    chairView->AddSlots(2);
    room->Hierarchy()->Add(chair);
    rig.log->clear();

    // Not built, no job, parent not built: nothing at all.
    chair->ShowViewCurrentLevel();
    EXPECT_TRUE(rig.log->empty());
    // Under a built parent: the not-built look only; slots are not refreshed.
    room->model()->level = 1;
    // The room's level was written straight to the model, so nothing reached the chair before this
    // call.
    chair->ShowViewCurrentLevel();
    EXPECT_EQ(*rig.log, (Lines{"chair_1: ShowLevel 0"}));
    EXPECT_EQ(chair->Slots()->Count(), 0u);
    // Building: the building look, then the zone logic (slots) refreshes.
    chair->Build()->LevelUp();
    // LevelUp has already logged the building look; clearing leaves what the next call shows by
    // itself.
    rig.log->clear();
    chair->ShowViewCurrentLevel();
    EXPECT_EQ(*rig.log, (Lines{"chair_1: ShowBuilding"}));
    EXPECT_EQ(chair->Slots()->Count(), 2u);
}

TEST(ZoneViewTest, BuildingProgressShowsOnTheViewBoundWhileItIsThere) {
    Rig rig;
    rig.statics->Add("chair", 5, {30});
    auto [zone, view] = rig.Zone("chair_1", "chair");
    zone->Build()->LevelUp();
    rig.log->clear();
    rig.Ticks(1, 3.0f);
    // 3 of 30 s.
    EXPECT_TRUE(Has(*rig.log, "chair_1: ShowBuildingProgress 0.10"));

    // The zone doesn't own its view, so dropping the test's pointer destroys it.
    view.reset();  // the view is gone: the build goes on unseen
    EXPECT_EQ(zone->liveBaseView(), nullptr);
    rig.log->clear();
    rig.Ticks(1, 3.0f);
    // The indicator may still write its progress, so the log need not be empty; the view's
    // progress line is what must be missing.
    EXPECT_TRUE(std::ranges::none_of(*rig.log, [](const std::string& line) {
        return line.find("ShowBuildingProgress") != std::string::npos;
    }));

    auto next = rig.View("chair_1", "chair");
    zone->BindView(next);
    rig.log->clear();
    rig.Ticks(1, 3.0f);
    // 9 of 30 s: the 3 s that passed without a view were counted too.
    EXPECT_TRUE(Has(*rig.log, "chair_1: ShowBuildingProgress 0.30"));
    zone->UnbindView();
    EXPECT_EQ(zone->liveBaseView(), nullptr);
}

TEST(ZoneViewTest, BindingAndLoadingShowTheLevelUnlessTheZoneLoadsManually) {
    Rig rig;
    rig.statics->Add("auto", 3)->visualLevels = {1, 1, 2};
    rig.statics->Add("manual", 3)->manualLoad = true;
    for (const auto& [templateId, manual] : {std::pair{"auto", false}, std::pair{"manual", true}}) {
        SCOPED_TRACE(templateId);
        // Created and bound by hand, so the log can be cleared between the two steps.
        auto zone = rig.zones->Create(std::string(templateId) + "_1", templateId);
        auto view = rig.View(zone->model()->id, templateId);
        zone->model()->level = 2;
        rig.log->clear();
        zone->BindView(view);
        zone->Load(Record(zone->model()->id, templateId, 2, std::nullopt));
        const auto shown = std::ranges::count(*rig.log, zone->model()->id + ": ShowLevel 2");
        // Binding shows the level once and loading shows it again; a manual zone leaves both to
        // its owner.
        EXPECT_EQ(shown, manual ? 0 : 2);
        // The overrides reach the view before any level is shown, in manual mode too. The number
        // is the count of visualLevels: 3, or 0 where none are set.
        EXPECT_EQ(rig.log->front(), zone->model()->id + ": SetVisualOverrides " + (manual ? "0" : "3"));
        zone->ShowViewCurrentLevel();  // the owner shows it
        EXPECT_EQ(std::ranges::count(*rig.log, zone->model()->id + ": ShowLevel 2"), shown + 1);
    }
}

TEST(ZoneProgressTest, TreeProgressCountsTheLevelsOfAZoneAndItsChildren) {
    Rig rig;
    rig.statics->Add("room", 2);
    rig.statics->Add("chair", 3);
    rig.statics->Add("empty", 0);
    auto [room, roomView] = rig.Zone("room_1", "room");
    auto [chair, chairView] = rig.Zone("chair_1", "chair");
    room->Hierarchy()->Add(chair);
    room->model()->level = 2;
    chair->model()->level = 1;  // 3 of 5
    EXPECT_EQ(room->GetCurrentHierarchyLevel(), 3);
    EXPECT_EQ(room->GetMaxHierarchyLevel(), 5);
    // 3 levels of 5 give 0.6.
    EXPECT_FLOAT_EQ(room->ZoneProgress(), 0.6f);
    // The argument counts extra levels on top of those reached: (3 + 1) / 5 = 0.8, which previews
    // the progress after one more level.
    EXPECT_FLOAT_EQ(room->GetZoneProgress(1), 0.8f);
    chair->model()->level = 2;  // 4 of 5
    EXPECT_FLOAT_EQ(room->GetZoneProgress(1), 1.0f);
    // With a maximum of 0 the ratio would be 0 / 0, so this case needs an answer of its own.
    auto [empty, emptyView] = rig.Zone("empty_1", "empty");
    EXPECT_FLOAT_EQ(empty->ZoneProgress(), 1.0f);  // a tree without levels is complete
}

TEST(ZoneSlotsTest, SlotsFollowTheViewsSlotListByIndex) {
    Rig rig;
    rig.statics->Add("bench", 1);
    auto [zone, view] = rig.Zone("bench_1", "bench");
    // Three slot views of type 4.
    view->AddSlots(3, 4);
    zone->model()->level = 1;
    zone->ShowViewCurrentLevel();
    const auto kept = zone->Slots()->FindSlot(1);
    ASSERT_EQ(zone->Slots()->Count(), 3u);
    EXPECT_EQ(kept->Type(), 4);

    // Drops the last view and swaps the one at index 1. After the refresh slot 2 is gone, while
    // slot 1 is the same object with a new view, so pointers held elsewhere stay valid.
    view->slots.pop_back();
    view->slots[1] = std::make_shared<FakeSlotView>(9);  // a new view for an existing slot
    zone->RefreshZoneLogic();
    EXPECT_EQ(zone->Slots()->Count(), 2u);
    EXPECT_EQ(zone->Slots()->FindSlot(1), kept);  // kept, rebound
    EXPECT_EQ(kept->Type(), 9);
    // Type() reads the bound view, now 9, while the model keeps the type from the slot's creation.
    EXPECT_EQ(kept->Model().type, 4);
    EXPECT_EQ(zone->Slots()->FindSlot(-1), nullptr);
    EXPECT_EQ(zone->Slots()->FindSlot(2), nullptr);

    view->hasSlotList = false;  // no list: the slots stay as they are
    zone->RefreshZoneLogic();
    EXPECT_EQ(zone->Slots()->Count(), 2u);

    kept->Associate(3);
    const auto isTaken = [](const SlotController& s) { return !s.IsFree(); };
    EXPECT_TRUE(zone->Slots()->HasSlot(isTaken));
    EXPECT_EQ(zone->Slots()->FindSlots(isTaken), (std::vector<std::shared_ptr<SlotController>>{kept}));
    // One slot is taken, so the random pick has a single candidate and a fixed result.
    EXPECT_EQ(zone->Slots()->GetRandomSlot(isTaken), kept);
    EXPECT_EQ(zone->Slots()->GetRandomSlot([](const SlotController&) { return false; }), nullptr);
    // A slot can also be found by the view it is bound to.
    EXPECT_EQ(zone->Slots()->FindSlot(*view->slots[1]), kept);
}

TEST(ZoneSaveTest, ABuiltZoneSavedWhileLevellingIsRestoredWithItsLevelAndBuild) {
    core::json::JsonSystem json(nullptr);
    std::string text;
    {
        // This rig ends with the block, so the JSON text is all that reaches the second half of
        // the test.
        Rig rig({1.0f, 2.0f});
        rig.statics->Add("chair", 5, {10, 60});
        auto [zone, view] = rig.Zone("chair_1", "chair");
        zone->Build()->LevelUp();
        rig.Ticks(10, 1.0f);
        ASSERT_EQ(zone->model()->level, 1);
        zone->Build()->LevelUp();
        zone->Build()->SpeedUp();
        rig.Ticks(5, 1.0f);  // 10 s of work at factor 2
        // The saved numbers are work, not real time: 5 real seconds at factor 2 are stored as 10
        // of 60 s.
        text = json.SerializeObject(*zone->Save()).value_or("");
        EXPECT_EQ(text, R"({"id":"chair_1","templateId":"chair","level":1,)"
                        R"("buildJob":{"duration":60.0,"timeElapsed":10.0,"speedLevel":1}})");
    }
    // The same factors and durations again, since a loaded build runs on the tables of the rig it
    // is loaded into.
    Rig rig({1.0f, 2.0f});
    rig.statics->Add("chair", 5, {10, 60});
    auto [zone, view] = rig.Zone("chair_1", "chair");
    const auto record = json.DeserializeObject<ZoneSaveModel>(text);
    ASSERT_TRUE(record);
    rig.log->clear();
    zone->Load(*record);
    EXPECT_EQ(zone->model()->level, 1);
    ASSERT_TRUE(zone->Build()->IsBuilding());
    EXPECT_EQ(zone->Build()->SpeedLevel(), 1);
    EXPECT_FLOAT_EQ(zone->Build()->BuildJob()->TimeElapsed(), 10.0f);
    // A resumed build starts a fresh job, which then takes the saved work: reported twice.
    EXPECT_EQ(std::ranges::count(*rig.log, "build started chair_1"), 2);
    EXPECT_EQ(rig.indicators->spawned, 1);
    // 50 s of work are left, which take 25 s at the restored factor 2.
    rig.Ticks(25, 1.0f);
    EXPECT_EQ(zone->model()->level, 2);

    // No build running: the record has no build member.
    EXPECT_EQ(json.SerializeObject(*zone->Save()).value_or(""),
              R"({"id":"chair_1","templateId":"chair","level":2})");
}

TEST(ZoneSaveTest, SavedBuildsThatAreCompleteOrNoLongerTakeTimeLoadAsFollows) {
    Rig rig;
    rig.statics->Add("chair", 5, {10});
    rig.statics->Add("free", 5, {});
    auto [chair, chairView] = rig.Zone("chair_1", "chair");
    auto [free, freeView] = rig.Zone("free_1", "free");
    rig.log->clear();

    // A complete record is ignored: the saved level stands.
    chair->Load(Record("chair_1", "chair", 2, BuildJobSaveModel{10, 10, 0}));
    EXPECT_EQ(chair->model()->level, 2);
    EXPECT_FALSE(chair->Build()->IsBuilding());
    // The next level now takes no time: the build completes while loading.
    free->Load(Record("free_1", "free", 2, BuildJobSaveModel{30, 5, 0}));
    // The 25 s the record had left are not waited for, because the template now has no build time:
    // level 2 goes to 3 within Load.
    EXPECT_EQ(free->model()->level, 3);
    EXPECT_EQ(free->Build()->BuildJob(), nullptr);
    EXPECT_TRUE(Has(*rig.log, "build finished free_1 at 3"));
    // The complete record of the chair must not be reported as a new finish.
    EXPECT_FALSE(Has(*rig.log, "build finished chair_1 at 2"));
}

// Writes into a list handed in by the test: the rig's log to see the order against the view's
// lines, or a list of its own to tell two creators apart.
struct JobEvents : modules::timedjobs::Secondary::ITimedJobEventsListener {
    explicit JobEvents(std::shared_ptr<Lines> log_) : log(std::move(log_)) {}
    void OnJobStarted(modules::timedjobs::TimedJobController&) override { log->push_back("creator started"); }
    void OnJobProgress(modules::timedjobs::TimedJobController&) override {
        log->push_back("creator progress");
    }
    void OnJobFinished(modules::timedjobs::TimedJobController&) override {
        log->push_back("creator finished");
    }
    std::shared_ptr<Lines> log;
};

// Type 3 gives 6 s, which differs from the 4 s in the template, so a test can tell which source
// was used.
struct TypedDurations : Secondary::ITimedJobDurationProvider {
    float GetJobDuration(ZoneController&, int type) override { return static_cast<float>(type) * 2.0f; }
};

TEST(ZoneTimedJobsTest, ZoneJobsMirrorOnTheViewAndRelayToTheirCreator) {
    Rig rig;
    // Durations go by zone level: level 2 takes the second entry, 8 s.
    rig.statics->Add("sink", 3)->jobDuration = {4, 8};
    auto [zone, view] = rig.Zone("sink_1", "sink");
    zone->model()->level = 2;
    // Held by the test for the whole run, because the zone doesn't keep a creator alive.
    auto creator = std::make_shared<JobEvents>(rig.log);
    const auto job = zone->TimedJobs()->CreateJob(creator);
    ASSERT_TRUE(job);
    EXPECT_FLOAT_EQ(job->Model().duration, 8.0f);
    EXPECT_FALSE(job->IsWorking());  // the creator starts it
    EXPECT_EQ(zone->TimedJobs()->FindListener(job->Id()), creator);
    rig.log->clear();

    job->Start();
    // Eight ticks of one second take the job exactly to its end.
    for (int i = 0; i < 8; ++i) rig.jobs->Tick(1.0f);
    EXPECT_EQ(rig.log->front(), "sink_1: OnUseStarted");
    // The view hears the start before the creator does, and at the end the finish too.
    EXPECT_EQ(Lines(rig.log->begin() + 1, rig.log->begin() + 3),
              (Lines{"creator started", "creator progress"}));
    EXPECT_EQ(Since(*rig.log, rig.log->size() - 2), (Lines{"sink_1: OnUseFinished", "creator finished"}));
    // The creator's registration ends with the job, and the jobs system drops the job as well.
    EXPECT_EQ(zone->TimedJobs()->FindListener(job->Id()), nullptr);
    EXPECT_TRUE(rig.jobs->CurrentJobs().empty());
}

TEST(ZoneTimedJobsTest, TypedJobsTakeTheProvidersDurationOrFallBackWithAnError) {
    {
        // The second argument is the optional duration provider; the rig further down is made
        // without one.
        Rig rig(std::vector<float>{1.0f}, std::make_shared<TypedDurations>());
        rig.statics->Add("sink", 1)->jobDuration = {4};
        auto [zone, view] = rig.Zone("sink_1", "sink");
        // The creator is a temporary and is gone after this line. That is enough here, as just the
        // duration is read.
        EXPECT_FLOAT_EQ(
            zone->TimedJobs()->CreateJob(std::make_shared<JobEvents>(rig.log), 3)->Model().duration, 6.0f);
    }
    Rig rig;
    rig.statics->Add("sink", 1)->jobDuration = {4};
    auto [zone, view] = rig.Zone("sink_1", "sink");
    zone->model()->level = 1;
    platform::LogCapture capture;
    const auto job = zone->TimedJobs()->CreateJob(std::make_shared<JobEvents>(rig.log), 3);
    // The requested type can't be priced without a provider, so the job falls back to the level's
    // entry, 4 s.
    EXPECT_FLOAT_EQ(job->Model().duration, 4.0f);
    EXPECT_TRUE(capture.Contains(
        "The optionalJobDurationProvider hasn't been injected. Using the default job creator."));
}

TEST(ZoneTimedJobsTest, AJobOutlivingItsZoneRunsWithoutIt) {
    Rig rig;
    rig.statics->Add("sink", 1)->jobDuration = {2};
    auto creator = std::make_shared<JobEvents>(rig.log);
    // Declared outside the block so that it outlives the zone and its view.
    std::shared_ptr<modules::timedjobs::TimedJobController> job;
    {
        auto [zone, view] = rig.Zone("sink_1", "sink");
        zone->model()->level = 1;
        job = zone->TimedJobs()->CreateJob(creator);
        job->Start();
        // Takes the zone out of the registry; the block's end drops the last pointers to it.
        rig.zones->Remove("sink_1");
    }
    rig.log->clear();
    // Runs past the job's 2 s, so it finishes with the zone already gone. The creator is still
    // alive but hears nothing, as the zone was its link to the job.
    for (int i = 0; i < 3; ++i) rig.jobs->Tick(1.0f);
    EXPECT_TRUE(job->IsFinished());
    EXPECT_TRUE(rig.log->empty());  // the zone's relay is gone with the zone
}

// A zone dropped without being disposed takes its relays back as it goes: its jobs report to nobody.
TEST(ZoneTimedJobsTest, AZoneDroppedWithoutDisposeStopsRelayingItsJobs) {
    Rig rig;
    rig.statics->Add("sink", 1)->jobDuration = {100};
    ZoneServices services;
    // Jobs are all this test uses, so the other services stay unset.
    services.jobsSystem = rig.jobs;
    const auto factories =
        std::make_shared<const ZoneSubControllerFactories>(MakeDefaultSubControllerFactories(services));
    // Built directly and not entered in the registry, so the reset below destroys it without any
    // Remove or Dispose.
    auto zone = std::make_shared<ZoneController>(
        std::make_shared<ZoneModel>("loose", rig.statics->FindZoneStaticModel("sink")), nullptr, factories);
    zone->Initialize();
    zone->model()->level = 1;
    auto creator = std::make_shared<JobEvents>(rig.log);
    const auto job = zone->TimedJobs()->CreateJob(creator);
    job->Start();
    rig.jobs->Tick(1.0f);
    // Proves that the relay worked while the zone lived; otherwise the empty log at the end would
    // show nothing.
    EXPECT_EQ(rig.log->back(), "creator progress");

    zone.reset();
    rig.log->clear();
    rig.jobs->Tick(1.0f);
    // The job belongs to the jobs system and keeps running; the reports are what stop.
    EXPECT_TRUE(job->IsWorking());
    EXPECT_TRUE(rig.log->empty());
}

// Progress goes to whichever creator is registered for the job at the time, and to nobody once the
// creator is gone or the zone's jobs were disposed.
TEST(ZoneTimedJobsTest, ProgressReachesOnlyTheCreatorRegisteredNow) {
    Rig rig;
    rig.statics->Add("sink", 1)->jobDuration = {100};
    auto [zone, view] = rig.Zone("sink_1", "sink");
    zone->model()->level = 1;
    // Owned by the zone, which this test holds to its end, so the plain pointer stays valid.
    auto* jobs = zone->TimedJobs();
    const auto first = std::make_shared<JobEvents>(std::make_shared<Lines>());
    auto second = std::make_shared<JobEvents>(std::make_shared<Lines>());
    const auto job = jobs->CreateJob(first);
    job->Start();
    rig.jobs->Tick(1.0f);
    EXPECT_EQ(*first->log, (Lines{"creator started", "creator progress"}));

    // Takes the place of the first creator for a job already under way, so the second one hears
    // progress but no start.
    jobs->RegisterJob(*job, second);
    rig.jobs->Tick(1.0f);
    EXPECT_EQ(first->log->size(), 2u);
    EXPECT_EQ(*second->log, Lines{"creator progress"});

    // Keeps the list readable after its creator is destroyed.
    const auto secondLog = second->log;
    second.reset();  // a creator that is gone is skipped
    rig.jobs->Tick(1.0f);
    EXPECT_EQ(secondLog->size(), 1u);

    // A live creator is registered again, so the silence after Dispose can't be put down to a
    // missing one.
    jobs->RegisterJob(*job, first);
    jobs->Dispose();
    rig.jobs->Tick(1.0f);
    EXPECT_EQ(first->log->size(), 2u);
    // Disposing the zone's jobs ends the relaying; the job itself is not stopped.
    EXPECT_TRUE(job->IsWorking());
}

}  // namespace
}  // namespace zonetest
