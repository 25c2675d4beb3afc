/*
 * Drives walk controllers through whole walks and checks where their units stand, which events
 * they report and what stays in the ring and in the job slots. A controller turns a path into
 * timed segments in its ring and hands the current one to the walk system, whose job moves the
 * unit's transform. Each frame steps the engine, ends the last job, processes events and starts
 * the next job, in that order. The units walk at speed 1 unless a test changes it, so distances
 * can be read as seconds. A "segment" event marks the start of a segment, not its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "modules/walk/UnitWalkController.h"
#include "modules/walk/UnitWalkSystem.h"
#include "modules/walk/WalkTestUnit.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/pathfinding/Seeker.h"

namespace modules::walk {
namespace {

using platform::Vector3;
using test::WalkTestUnit;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// One walker on an L-shaped graph (0,0,0) - (10,0,0) - (10,0,10), driven frame by frame as the game does.
struct WalkFixture : ::testing::Test {
    platform::Engine engine;
    // Paths are requested from this pathfinder but delivered by engine.Step, so a request stays
    // pending until the engine is stepped.
    std::shared_ptr<platform::pathfinding::Pathfinder> pathfinder =
        std::make_shared<platform::pathfinding::Pathfinder>(engine.world(), engine);
    std::shared_ptr<UnitWalkSystem> system =
        std::make_shared<UnitWalkSystem>(UnitWalkSystem::Ports{.jobThreads = 1});

    // Holds the controller alive: dropping the last pointer to it mid-walk frees its slot in the
    // system, so a test must keep the walker for as long as it should walk.
    struct Walker {
        platform::Ref<WalkTestUnit> unit;
        std::shared_ptr<UnitWalkController> walk;
    };

    // Nodes 0 and 2 share no edge, so a route between them has to turn at (10,0,0). That gives the
    // requested path its one right-angled corner.
    WalkFixture() {
        platform::pathfinding::NavGraph graph;
        graph.AddNode({0, 0, 0});
        graph.AddNode({10, 0, 0});
        graph.AddNode({10, 0, 10});
        graph.AddEdge(0, 1);
        graph.AddEdge(1, 2);
        pathfinder->SetGraph(std::move(graph));
        system->Initialize(0);
    }

    // The controller takes its slot in Initialize, so the order of these calls decides the job
    // handles. Without a walkSystem the walker joins the fixture's own system, the one Frame
    // drives; a walker on another system has to be driven by the test itself.
    Walker MakeWalker(bool curves = UnitWalkController::ENABLE_CURVE,
                      const std::shared_ptr<UnitWalkSystem>& walkSystem = nullptr) {
        auto object = engine.world().CreateGameObject("Walker");
        auto seeker = object->AddComponent<platform::pathfinding::Seeker>();
        seeker->SetPathfinder(pathfinder);
        auto unit = object->AddComponent<WalkTestUnit>();
        // The unit is passed twice, as the thing to move and as the listener for its events.
        auto walk = std::make_shared<UnitWalkController>(seeker, unit, unit, curves);
        walk->Initialize(walkSystem ? walkSystem : system);
        return {unit, walk};
    }

    // One game frame: the engine (which delivers path results) and the walk cycle.
    void Frame(float dt) {
        // The engine goes first so that a path delivered in this frame is already walked in it.
        // EndJob comes before ProcessEvents so that the events see the positions of a finished
        // job, and StartJob moves the clock on by dt before placing the walkers at the new time.
        engine.Step(dt);
        system->EndJob();
        system->ProcessEvents();
        system->StartJob(dt);
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) Frame(dt);
    }
};

TEST_F(WalkFixture, WalksAGraphPathWithACurveAtTheCorner) {
    auto [unit, walk] = MakeWalker();
    walk->MoveWithPathfinding({0, 0, 0}, {10, 0, 10}, "", "");
    EXPECT_TRUE(unit->events.empty());  // the path arrives in a later frame phase

    Frame(0.1f);
    ASSERT_EQ(unit->events, (std::vector<std::string>{"segment"}));
    const auto& ring = walk->model().Segments;
    // The curve cuts the corner 1.4 before and after (10,0,0): the first straight ends at x = 8.6,
    // and the last one starts at z = 1.4. The corner itself becomes the pivot, which the walker
    // never touches.
    ExpectNear(ring[0].End, {8.6f, 0, 0});
    EXPECT_EQ(ring[1].isCurve, 1);
    ExpectNear(ring[1].Start, {8.6f, 0, 0});
    ExpectNear(ring[1].curvePivotPoint, {10, 0, 0});
    ExpectNear(ring[1].End, {10, 0, 1.4f});
    EXPECT_NEAR(ring[1].MaxTimeToReachEnd, std::sqrt(2 * 1.4 * 1.4), 1e-4);  // chord over speed 1
    ExpectNear(ring[2].End, {10, 0, 10});
    EXPECT_EQ(ring[3].inUse, 0);

    // Into the curve: halfway along it the walker is at the curve's midpoint, facing 45 degrees.
    const double curveMiddle = ring[1].StartTime + ring[1].MaxTimeToReachEnd / 2;
    while (system->GetCurrentTime() + 0.05 < curveMiddle) Frame(0.05f);
    Frame(static_cast<float>(curveMiddle - system->GetCurrentTime()));
    // A quadratic curve at its half weighs start, pivot and end by 1/4, 1/2 and 1/4, which gives
    // (9.65, 0, 0.35).
    ExpectNear(unit->Position(),
               Vector3{8.6f, 0, 0} * 0.25f + Vector3{10, 0, 0} * 0.5f + Vector3{10, 0, 1.4f} * 0.25f);
    const Vector3 facing = unit->Rotation() * Vector3::Forward();
    ExpectNear(facing, Vector3{1, 0, 1}.Normalized());

    // The whole walk takes about 8.6 + 1.98 + 8.6 = 19.2 seconds, so 20 more seconds are enough to
    // finish it.
    Frames(200, 0.1f);
    ExpectNear(unit->Position(), {10, 0, 10});
    EXPECT_EQ(unit->events, (std::vector<std::string>{"segment", "segment", "segment", "completed"}));
    ExpectNear(unit->directions[0], {1, 0, 0});
    ExpectNear(unit->directions[2], {0, 0, 1});
    EXPECT_FALSE(system->IsUnitActiveOrPending(*walk));
}

TEST_F(WalkFixture, OnlyCornersSharperThanFiveDegreesAreCurved) {
    struct Case {
        float degrees;
        int segments;
    };
    for (const Case c : {Case{0, 2}, Case{4, 2}, Case{6, 3}, Case{90, 3}, Case{170, 3}}) {
        SCOPED_TRACE(c.degrees);
        auto [unit, walk] = MakeWalker();
        const float radians = c.degrees * 3.14159265f / 180;
        // Two straights of length 5 meet at the given angle. A curve adds a third segment between
        // them, so the count of segments in use tells whether the corner was curved; inUse is 0 or
        // 1 and can be summed.
        walk->MoveWithPath(
            {{0, 0, 0}, {5, 0, 0}, Vector3{5, 0, 0} + Vector3{std::cos(radians), 0, std::sin(radians)} * 5});
        int used = 0;
        for (const auto& s : walk->model().Segments) used += s.inUse;
        EXPECT_EQ(used, c.segments);
    }
}

TEST_F(WalkFixture, CurvesOffWalkEveryCornerStraight) {
    auto [unit, walk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    walk->MoveWithPath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    EXPECT_EQ(walk->model().Segments[1].isCurve, 0);
    ExpectNear(walk->model().Segments[1].Start, {10, 0, 0});
    // Straight segments never turn the transform.
    Frames(25, 1.0f);
    EXPECT_EQ(unit->Rotation(), platform::Quaternion::Identity());
    ExpectNear(unit->Position(), {10, 0, 10});
}

TEST_F(WalkFixture, ALongFrameCompletesOneSegmentPerFrameAndWaitsAtItsEnd) {
    auto [unit, walk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    walk->MoveWithPath({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {2, 0, 1}});
    // The clock jumps past all three segments at once, yet the job knows just the segment in its
    // slot and clamps to its end. The next one is loaded by ProcessEvents in the following frame,
    // so no corner is skipped and each segment is reported.
    Frame(10);  // far beyond the whole path: the job puts the walker at the first segment's end
    ExpectNear(unit->Position(), {1, 0, 0});
    Frame(10);
    ExpectNear(unit->Position(), {1, 0, 1});
    EXPECT_EQ(unit->Count("segment"), 2);
    // The third frame walks the last segment and the fourth finds it finished, which is when
    // "completed" comes.
    Frame(10);
    Frame(10);
    ExpectNear(unit->Position(), {2, 0, 1});
    EXPECT_EQ(unit->Count("segment"), 3);
    EXPECT_EQ(unit->Count("completed"), 1);
}

TEST_F(WalkFixture, PauseAndResumeRetimeTheRestByThePause) {
    auto [unit, walk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    walk->MoveWithPath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    // Copied as a number, since Resume rewrites the times in the ring.
    const double plannedSecond = walk->model().Segments[1].StartTime;
    Frames(4, 0.5f);
    const Vector3 stoodAt = unit->Position();
    ExpectNear(stoodAt, {2, 0, 0});

    walk->Pause();
    EXPECT_TRUE(walk->IsPaused());
    // The system's clock runs on for 3 seconds during the pause. Resume must therefore push the
    // later segments back by 3, or the walker would leap ahead by the time it stood still.
    Frames(6, 0.5f);
    ExpectNear(unit->Position(), stoodAt);  // the job leaves a paused walker alone
    EXPECT_EQ(unit->Count("segment"), 1);

    walk->Resume();
    EXPECT_NEAR(walk->model().Segments[1].StartTime, plannedSecond + 3, 1e-4);
    // Two more seconds at speed 1 lead from (2,0,0) to (4,0,0), as if there had been no pause.
    Frames(4, 0.5f);
    ExpectNear(unit->Position(), {4, 0, 0});
    Frames(40, 0.5f);
    EXPECT_EQ(unit->Count("completed"), 1);
    ExpectNear(unit->Position(), {10, 0, 10});
}

TEST_F(WalkFixture, ANewSpeedRetimesTheRestOfThePathFromNow) {
    auto [unit, walk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    walk->MoveWithPath({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
    Frames(10, 0.5f);  // halfway along the first segment
    // At 5 seconds the walker is at (5,0,0) with 5 units left. At speed 5 that takes 1 second, so
    // the first segment now runs from 5 to 6 and the second, 10 units long, from 6 to 8.
    walk->ApplyNewSpeed(5);
    const auto& ring = walk->model().Segments;
    EXPECT_NEAR(ring[0].StartTime, 5, 1e-4);
    EXPECT_NEAR(ring[0].MaxTimeToReachEnd, 1, 1e-4);
    EXPECT_NEAR(ring[1].StartTime, 6, 1e-4);
    EXPECT_NEAR(ring[1].EndTime, 8, 1e-4);
    Frame(0.5f);
    ExpectNear(unit->Position(), {7.5f, 0, 0});

    // While paused only the speed changes; Resume retimes at it.
    walk->Pause();
    walk->ApplyNewSpeed(1);
    EXPECT_EQ(system->GetSegment(walk->JobHandle).inUse, 0);
    walk->Resume();
    EXPECT_NEAR(ring[0].MaxTimeToReachEnd, 2.5, 1e-4);
}

// The game pauses and resumes every person with gameplay, walking or not.
TEST_F(WalkFixture, ResumingAWalkerWithNothingToWalkReportsNoArrival) {
    // Three walkers without a segment to walk: one that never had a path, one that has arrived,
    // and one whose path is still requested. For none of them may Resume take the empty ring for a
    // finished walk and report "completed".
    auto [idle, idleWalk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    auto [done, doneWalk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    doneWalk->MoveWithPath({{0, 0, 0}, {1, 0, 0}});
    Frames(20, 0.1f);
    ASSERT_EQ(done->Count("completed"), 1);
    auto [waiting, waitingWalk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    waitingWalk->MoveWithPathfinding({0, 0, 0}, {10, 0, 0}, "", "");

    for (auto* walk : {idleWalk.get(), doneWalk.get(), waitingWalk.get()}) {
        walk->Pause();
        walk->Resume();
        EXPECT_FALSE(walk->IsPaused());
    }
    // Two walk cycles while the path is still on its way.
    for (int i = 0; i < 2; ++i) {
        system->EndJob();
        system->ProcessEvents();
        system->StartJob(0.1f);
    }
    EXPECT_EQ(idle->Count("completed"), 0);
    EXPECT_EQ(done->Count("completed"), 1);
    EXPECT_EQ(waiting->Count("completed"), 0);
    EXPECT_FALSE(system->IsUnitActiveOrPending(*idleWalk));

    // The pause must not have lost the request: the path now arrives and is walked in 10 of these
    // 12 seconds.
    Frames(120, 0.1f);
    ExpectNear(waiting->Position(), {10, 0, 0});
    EXPECT_EQ(waiting->Count("completed"), 1);
    EXPECT_EQ(idle->Count("completed"), 0);
}

TEST_F(WalkFixture, AWalkerWithoutASpeedIsRefusedAndANewSpeedWithoutOneIsIgnored) {
    // None of these speeds gives a walk a usable duration, so both ways to start one must refuse
    // before anything is queued. Each call reports one error to the listener and one to the log,
    // and no path request is left pending.
    for (const float speed : {0.0f, -2.0f, std::numeric_limits<float>::infinity(), std::nanf("")}) {
        SCOPED_TRACE(speed);
        auto [unit, walk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
        unit->speed = speed;
        platform::LogCapture log;
        walk->MoveWithPath({{0, 0, 0}, {10, 0, 0}});
        walk->MoveWithPathfinding({0, 0, 0}, {10, 0, 0}, "", "");
        EXPECT_EQ(log.Count(platform::LogType::Error), 2);
        ASSERT_EQ(unit->events.size(), 2u);
        for (const auto& event : unit->events) {
            // Just the start and end of the message are compared, so the test does not depend on
            // how the speed is printed.
            EXPECT_EQ(event.rfind("error: The walker's speed is ", 0), 0u) << event;
            EXPECT_TRUE(event.ends_with("; it would never arrive")) << event;
        }
        EXPECT_EQ(pathfinder->pendingCount(), 0u);
        EXPECT_FALSE(system->IsUnitActiveOrPending(*walk));
    }

    // Mid-walk, a speed without one keeps the walk at the speed it had.
    auto [unit, walk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    walk->MoveWithPath({{0, 0, 0}, {4, 0, 0}});
    Frames(10, 0.1f);
    platform::LogCapture log;
    // Here the speed is refused through the log alone, and the walk goes on with its old timing: 1
    // second is walked, 3 remain, and the 40 frames cover them.
    walk->ApplyNewSpeed(0);
    EXPECT_TRUE(log.Contains("#Walk# A walking speed of 0.000000 is refused; the walker keeps its speed"));
    EXPECT_EQ(unit->speed, 1.0f);
    Frames(40, 0.1f);
    ExpectNear(unit->Position(), {4, 0, 0});
    EXPECT_EQ(unit->Count("completed"), 1);
}

TEST_F(WalkFixture, AFailedPathIsReportedAndTheWalkerStaysStopped) {
    auto [unit, walk] = MakeWalker();
    // Two nodes with no edge between them, so the search fails. The listener gets the pathfinder's
    // message as it is, while the log wraps it in a longer text.
    platform::pathfinding::NavGraph split;
    split.AddNode({0, 0, 0});
    split.AddNode({10, 0, 0});
    pathfinder->SetGraph(std::move(split));
    platform::LogCapture log;
    walk->MoveWithPathfinding({0, 0, 0}, {10, 0, 0}, "", "");
    Frame(0.1f);
    ASSERT_EQ(unit->events.size(), 1u);
    EXPECT_EQ(unit->events[0], "error: No walkable route from node 0 to node 1");
    EXPECT_TRUE(
        log.Contains("Failed to calculate pathfinding. \n Error: No walkable route from node 0 to node 1"));
    EXPECT_FALSE(system->IsUnitActiveOrPending(*walk));
    EXPECT_EQ(system->GetSegment(walk->JobHandle).inUse, 0);
}

TEST_F(WalkFixture, ASecondRequestStopsTheFirstWalkAndCancelsItsPath) {
    auto [unit, walk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    walk->MoveWithPath({{0, 0, 0}, {0, 0, 5}});
    // The old walk stops with the request, not when the new path arrives, so the unit stands still
    // in between.
    walk->MoveWithPathfinding({0, 0, 0}, {10, 0, 10}, "", "");
    EXPECT_EQ(system->GetSegment(walk->JobHandle).inUse, 0);  // force-stopped
    walk->MoveWithPathfinding({0, 0, 0}, {10, 0, 0}, "", "");
    // The third call replaces the second one's request. If both stayed pending, the path to
    // (10,0,10) could still arrive and be walked.
    EXPECT_EQ(pathfinder->pendingCount(), 1u);
    Frame(0.1f);
    Frames(150, 0.1f);
    ExpectNear(unit->Position(), {10, 0, 0});
    EXPECT_EQ(unit->Count("completed"), 1);
}

TEST_F(WalkFixture, ANamedWalkIsCachedAndWalkedAgainWithoutARequest) {
    auto [unit, walk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    walk->MoveWithPathfinding({0, 0, 0}, {10, 0, 0}, "door", "chair");
    Frame(0.1f);
    // The path is cached once it arrives, before the walk is finished.
    ASSERT_NE(system->GetFromCache("door", "chair"), nullptr);
    Frames(120, 0.1f);
    EXPECT_EQ(unit->Count("completed"), 1);

    const double now = system->GetCurrentTime();
    walk->MoveWithPathfinding({0, 0, 0}, {10, 0, 0}, "door", "chair");
    EXPECT_EQ(pathfinder->pendingCount(), 0u);
    // The cached ring holds the times of an earlier walk and must be shifted to the current clock.
    // Left as they were, its segments would already be over and the unit would jump to the end.
    EXPECT_NEAR(walk->model().Segments[0].StartTime, now, 1e-9);
    EXPECT_NEAR(walk->model().Segments[0].EndTime, now + 10, 1e-4);
    EXPECT_TRUE(system->IsUnitActiveOrPending(*walk));
}

// A stop clears what the walks before it wrote to the ring, however far they reached, and nothing else is
// left in use behind a shorter walk.
TEST_F(WalkFixture, AShorterWalkAfterALongOneCutShortLeavesNoStaleSegment) {
    auto [unit, walk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    // Six points fill five segments, of which just the first is begun before the stop. The next
    // walk uses one, so the other four would still be in use if the stop cleared no more than what
    // was walked.
    walk->MoveWithPath({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}});
    Frame(0.1f);
    walk->ForceStopWalk();
    walk->MoveWithPath({{0, 0, 0}, {0, 0, 2}});
    const auto& segments = walk->model().Segments;
    EXPECT_EQ(segments[0].inUse, 1);
    for (std::size_t i = 1; i < 8; ++i) {
        EXPECT_EQ(segments[i].inUse, 0) << i;
        EXPECT_EQ(segments[i].StartTime, -1) << i;
    }
    Frames(40, 0.1f);
    ExpectNear(unit->Position(), {0, 0, 2});
    EXPECT_EQ(unit->Count("completed"), 1);
    // Completion clears the finished walk's own segment too, back to a StartTime of -1.
    for (std::size_t i = 0; i < 8; ++i) EXPECT_EQ(segments[i].StartTime, -1) << i;
}

TEST_F(WalkFixture, AListenerThatWalksOnFromTheCompletionKeepsItsNewWalk) {
    auto [unit, walk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    bool walkedOn = false;
    // The callback runs inside the controller's completion handling, so the controller must not
    // clear the ring or its slot after the listener returns, or the walk started here would be
    // lost. The flag keeps the second completion from starting a third walk.
    unit->onCompleted = [&, w = walk.get()] {
        if (walkedOn) return;
        walkedOn = true;
        w->MoveWithPath({{1, 0, 0}, {1, 0, 3}});
    };
    walk->MoveWithPath({{0, 0, 0}, {1, 0, 0}});
    Frames(60, 0.1f);
    ExpectNear(unit->Position(), {1, 0, 3});
    EXPECT_EQ(unit->Count("completed"), 2);
}

TEST_F(WalkFixture, APathOfOnePointCompletesInTheNextPass) {
    auto [unit, walk] = MakeWalker();
    // A single point gives no distance to walk, but the arrival still goes through the usual
    // events. It is not reported from within the call, so the caller sees the walker as active or
    // pending first.
    walk->MoveWithPath({{3, 0, 3}});
    EXPECT_TRUE(system->IsUnitActiveOrPending(*walk));
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(unit->events, (std::vector<std::string>{"segment", "completed"}));
}

TEST_F(WalkFixture, FinishInstantlyPutsTheUnitAtTheEndAndStops) {
    auto [unit, walk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    walk->MoveWithPath({{0, 0, 0}, {4, 0, 0}, {4, 0, 4}});
    Frame(0.5f);
    // The first frame has already reported the start of the first segment; clearing it leaves just
    // what FinishInstantly reports.
    unit->events.clear();
    walk->FinishInstantly(true);
    ExpectNear(unit->Position(), {4, 0, 4});
    // The jump reports one "segment", with the direction of the last segment, and then
    // "completed". The later frames must add neither a second arrival nor a move.
    EXPECT_EQ(unit->events, (std::vector<std::string>{"segment", "completed"}));
    ExpectNear(unit->directions.back(), {0, 0, 1});
    Frames(5, 1.0f);
    ExpectNear(unit->Position(), {4, 0, 4});
    EXPECT_EQ(unit->Count("completed"), 1);
}

TEST_F(WalkFixture, QueuingMoreSegmentsThanTheRingHoldsIsLogged) {
    auto [unit, walk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    std::vector<Vector3> points;
    // MAX_SEGMENTS + 1 points make MAX_SEGMENTS straight segments, and the warning is already
    // expected at that count, once for the whole path.
    for (int i = 0; i <= UnitWalkModel::MAX_SEGMENTS; ++i) points.push_back({float(i), 0, 0});
    platform::LogCapture log;
    walk->MoveWithPath(points);
    EXPECT_EQ(log.Count("CharacterGameplayModel: Overwriting segments"), 1);
}

TEST_F(WalkFixture, TheWalkerPastTheLimitIsRefusedWhileTheOthersKeepWalking) {
    auto [first, firstWalk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    // Every slot but the last goes to plain registrations.
    auto filler = engine.world().CreateGameObject("Filler");
    // The first walker holds handle 0 and these take 1 up to MAX_SIMULATENOUS_PEOPLE - 2, which
    // leaves exactly one slot for the last walker.
    for (int handle = 1; handle < UnitWalkSystem::MAX_SIMULATENOUS_PEOPLE - 1; ++handle)
        ASSERT_EQ(system->AddNewUnit(filler), handle);
    auto [last, lastWalk] = MakeWalker(UnitWalkController::DISABLE_CURVE);
    ASSERT_EQ(lastWalk->JobHandle, UnitWalkSystem::MAX_SIMULATENOUS_PEOPLE - 1);
    EXPECT_FALSE(system->CanCreateMoreUnits());

    firstWalk->MoveWithPath({{0, 0, 0}, {10, 0, 0}});
    lastWalk->MoveWithPath({{0, 0, 5}, {10, 0, 5}});
    platform::LogCapture log;
    auto [refused, refusedWalk] = MakeWalker();
    EXPECT_TRUE(log.Contains("MAX SIMULTANEOUS PEOPLE achieved. It's impossible to create more"));
    EXPECT_EQ(refusedWalk->JobHandle, UnitWalkController::NO_JOB_HANDLE);

    // A copy, taken to show that no call on the refused walker reaches a slot that belongs to
    // another one.
    const UnitWalkSegment lastSlot = system->GetSegment(lastWalk->JobHandle);
    refusedWalk->MoveWithPath({{0, 0, 9}, {10, 0, 9}});
    refusedWalk->MoveWithPathfinding({0, 0, 9}, {10, 0, 10}, "", "");
    refusedWalk->Pause();
    refusedWalk->Resume();
    refusedWalk->ApplyNewSpeed(3);
    refusedWalk->ForceStopWalk();
    // The two Move calls tell the listener why nothing will happen. Pause, Resume, ApplyNewSpeed
    // and ForceStopWalk do nothing to the slots and add no such error.
    EXPECT_EQ(refused->Count(
                  "error: The walker has no walk slot (MAX SIMULTANEOUS PEOPLE achieved or not initialised)"),
              2);
    EXPECT_EQ(pathfinder->pendingCount(), 0u);
    EXPECT_EQ(system->GetSegment(lastWalk->JobHandle).End, lastSlot.End);
    EXPECT_EQ(system->GetSegment(lastWalk->JobHandle).inUse, 1);

    Frames(30, 0.5f);
    ExpectNear(first->Position(), {10, 0, 0});
    ExpectNear(last->Position(), {10, 0, 5});
    EXPECT_EQ(first->Count("completed"), 1);
    EXPECT_EQ(last->Count("completed"), 1);
    EXPECT_TRUE(refused->Position() == Vector3{});
}

TEST_F(WalkFixture, ResetStopsEveryWalkerAndADestroyedWalkerIsDropped) {
    auto [a, walkA] = MakeWalker();
    auto [b, walkB] = MakeWalker();
    walkA->MoveWithPath({{0, 0, 0}, {10, 0, 0}});
    walkB->MoveWithPath({{0, 0, 0}, {0, 0, 10}});
    // Read before the reset, since the controller is gone afterwards while its slot can still be
    // looked up.
    const int handleB = walkB->JobHandle;
    walkB.reset();  // its view let it go mid-walk
    EXPECT_EQ(system->GetSegment(handleB).inUse, 0);
    Frame(0.5f);
    EXPECT_EQ(system->activeCount(), 1);

    system->Reset();
    EXPECT_EQ(system->activeCount(), 0);
    EXPECT_EQ(system->GetSegment(walkA->JobHandle).inUse, 0);
    // Reset stops walkers where they stand; it neither finishes the walk nor puts them back at its
    // start.
    const Vector3 stopped = a->Position();
    Frames(5, 1.0f);
    EXPECT_EQ(a->Position(), stopped);
}

TEST_F(WalkFixture, ADisposedWalkerHearsNoLatePathAndKeepsItsSlot) {
    auto [unit, walk] = MakeWalker();
    const int handle = walk->JobHandle;
    walk->MoveWithPathfinding({0, 0, 0}, {10, 0, 10}, "", "");
    // The path is still pending here. The frame that would deliver it must not reach the listener
    // of a disposed walker.
    walk->Dispose();
    Frame(0.1f);
    EXPECT_TRUE(unit->events.empty());
    EXPECT_FALSE(walk->IsInitialized());

    walk->Initialize(system);
    // The handle survives Dispose, so a walker that is disposed and initialized again and again
    // does not use up the limited slots.
    EXPECT_EQ(walk->JobHandle, handle);
    walk->MoveWithPathfinding({0, 0, 0}, {10, 0, 0}, "", "");
    Frame(0.1f);
    EXPECT_EQ(unit->events, (std::vector<std::string>{"segment"}));
}

TEST_F(WalkFixture, TheParallelJobMovesWalkersAsTheMainThreadDoes) {
    auto parallel = std::make_shared<UnitWalkSystem>(UnitWalkSystem::Ports{.jobThreads = 4});
    parallel->Initialize(0);
    std::vector<Walker> serialWalkers;
    std::vector<Walker> parallelWalkers;
    // Each pair gets the same path, one walker on the system with one job thread and one on the
    // system with four. The pairs are set apart by z = i, so a result written to the wrong walker
    // shows up as a different position.
    for (int i = 0; i < 200; ++i) {
        serialWalkers.push_back(MakeWalker());
        parallelWalkers.push_back(MakeWalker(UnitWalkController::ENABLE_CURVE, parallel));
    }
    for (int i = 0; i < 200; ++i) {
        const std::vector<Vector3> path{{0, 0, float(i)}, {5, 0, float(i)}, {5, 0, float(i) + 5}};
        serialWalkers[i].walk->MoveWithPath(path);
        parallelWalkers[i].walk->MoveWithPath(path);
    }
    for (int frame = 0; frame < 20; ++frame) {
        Frame(0.2f);
        // Frame drives the fixture's system alone, so the second system gets the same cycle with
        // the same dt by hand to keep both clocks equal.
        parallel->EndJob();
        parallel->ProcessEvents();
        parallel->StartJob(0.2f);
    }
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(serialWalkers[i].unit->Position(), parallelWalkers[i].unit->Position());
        EXPECT_EQ(serialWalkers[i].unit->Rotation(), parallelWalkers[i].unit->Rotation());
    }
}

}  // namespace
}  // namespace modules::walk
