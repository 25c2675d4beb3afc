/*
 * Checks route finding over the waypoint graphs of a loaded scene, and how results travel back to
 * a Seeker. Rebuild joins the scene's graphs into one; Calculate then answers directly, while
 * Seeker::StartPath queues a request that engine.Step answers through the seeker's callback.
 * Synchronous mode and a seeker without a path-finder skip that wait. The last test covers the
 * claim counting of a Path on its own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/scenes/SceneManager.h"
#include "platform/scenes/SceneTestComponents.h"
#include "platform/wiring/PathfindingComponents.h"

namespace platform::pathfinding {
namespace {

void ExpectPoints(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected) {
    // Stops this helper before the loop could index past the shorter list; the calling test goes
    // on.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-4f) << i;
        EXPECT_NEAR(actual[i].z, expected[i].z, 1e-4f) << i;
    }
}

// The fixture scene "Walkable": a hall whose cheapest route to its far corner has more nodes than the
// plainest one, and an inactive annex, moved and turned, that no link joins to the hall.
struct PathfinderTest : ::testing::Test {
    // Declared ahead of the engine, so the fixture's assets are in place before the constructor
    // loads the scene.
    scenetest::FixtureAssets assets;
    Engine engine;
    std::shared_ptr<Pathfinder> pathfinder = std::make_shared<Pathfinder>(engine.world(), engine);

    PathfinderTest() {
        // The registry must know the pathfinding components before LoadScene builds the scene's
        // objects from it. Rebuild is left to each test, since one needs a path-finder with no
        // graph.
        wiring::RegisterPathfindingComponents(engine.scenes().componentRegistry());
        engine.scenes().RegisterScene("Walkable");
        engine.scenes().LoadScene("Walkable");
    }

    Ref<Seeker> MakeSeeker() {
        auto seeker = engine.world().CreateGameObject("Walker")->AddComponent<Seeker>();
        seeker->SetPathfinder(pathfinder);
        return seeker;
    }
};

TEST_F(PathfinderTest, RebuildJoinsTheGraphsOfTheLoadedScenesAndFindsTheCheapestRoute) {
    LogCapture log;
    pathfinder->Rebuild();
    // The bad link is reported and dropped while the rest of its graph stays usable.
    EXPECT_TRUE(log.Contains(
        "#Pathfinding# WaypointGraph of Hall: the link 0-9 does not join two of its nodes; left out"));
    // The annex's nodes follow the hall's: 0 to 4 are the hall, 5 and 6 the annex.
    ASSERT_EQ(pathfinder->graph().nodeCount(), 7u);
    EXPECT_NEAR(pathfinder->graph().node(6).x, 105, 1e-4f);  // the annex's second node, turned onto +x

    const auto path = pathfinder->Calculate({0.2f, 0, 0.1f}, {10, 0, 10.3f});
    EXPECT_FALSE(path->error);
    // The exact start comes first, then the nodes. The goal (10, 0, 10.3) is replaced by its
    // nearest node, so the path ends at (10, 0, 10).
    ExpectPoints(path->vectorPath, {{0.2f, 0, 0.1f}, {0, 0, 0}, {4, 0, 4}, {7, 0, 7}, {10, 0, 10}});

    // A start on a node does not repeat it.
    ExpectPoints(pathfinder->Calculate({0, 0, 0}, {9, 0, 0.5f})->vectorPath, {{0, 0, 0}, {10, 0, 0}});
    ExpectPoints(pathfinder->Calculate({100, 0, 1}, {106, 0, 0})->vectorPath,
                 {{100, 0, 1}, {100, 0, 0}, {105, 0, 0}});
}

TEST_F(PathfinderTest, AGoalThatCannotBeReachedGivesAFailedPath) {
    struct Case {
        const char* name;
        bool rebuild;
        Vector3 goal;
        const char* error;
    };
    // The order matters: the path-finder is shared by the rows, so the one without a graph has to
    // come before the rebuild.
    const Case cases[] = {
        {"no graph yet", false, {10, 0, 10}, "There is no walkable graph"},
        {"a goal on another graph", true, {104, 0, 0}, "No walkable route from node 0 to node 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.rebuild) pathfinder->Rebuild();
        const auto path = pathfinder->Calculate({0, 0, 0}, c.goal);
        EXPECT_TRUE(path->error);
        EXPECT_EQ(path->errorLog, c.error);
        EXPECT_TRUE(path->vectorPath.empty());
    }
}

TEST_F(PathfinderTest, ResultsArriveInThePathfindingPhaseOfALaterFrame) {
    pathfinder->Rebuild();
    auto seeker = MakeSeeker();
    std::vector<std::shared_ptr<Path>> heard;
    seeker->SetPathCallback([&](const std::shared_ptr<Path>& path) { heard.push_back(path); });
    seeker->StartPath({0, 0, 0}, {10, 0, 0});
    EXPECT_FALSE(seeker->IsDone());
    EXPECT_TRUE(heard.empty());

    engine.Step(0.016f);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(seeker->IsDone());
    ExpectPoints(heard[0]->vectorPath, {{0, 0, 0}, {10, 0, 0}});
    engine.Step(0.016f);
    // A second frame without a new request delivers nothing, so a result is heard once.
    EXPECT_EQ(heard.size(), 1u);

    // A request made from a result waits for the next frame.
    seeker->SetPathCallback([&](const std::shared_ptr<Path>& path) {
        heard.push_back(path);
        // Asks again on the second result alone. The count stays at 2 in that frame and reaches 3
        // in the next, where the condition no longer holds.
        if (heard.size() == 2) seeker->StartPath({0, 0, 0}, {10, 0, 10});
    });
    seeker->StartPath({0, 0, 0}, {10, 0, 0});
    engine.Step(0.016f);
    EXPECT_EQ(heard.size(), 2u);
    EXPECT_FALSE(seeker->IsDone());
    engine.Step(0.016f);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(PathfinderTest, APendingRequestIsDroppedByANewOneACancelOrTheSeekersEnd) {
    pathfinder->Rebuild();
    auto seeker = MakeSeeker();
    std::vector<Vector3> goals;
    seeker->SetPathCallback(
        [&](const std::shared_ptr<Path>& path) { goals.push_back(path->vectorPath.back()); });
    seeker->StartPath({0, 0, 0}, {10, 0, 0});
    seeker->StartPath({0, 0, 0}, {10, 0, 10});
    // The newer request takes the place of the older one, whose result never reaches the callback.
    EXPECT_EQ(pathfinder->pendingCount(), 1u);
    engine.Step(0.016f);
    ExpectPoints(goals, {{10, 0, 10}});

    seeker->StartPath({0, 0, 0}, {10, 0, 0});
    seeker->CancelCurrentPathRequest();
    engine.Step(0.016f);
    EXPECT_EQ(goals.size(), 1u);

    // The one callback is replaced, not added to.
    int replaced = 0;
    seeker->SetPathCallback([&](const std::shared_ptr<Path>&) { ++replaced; });
    seeker->StartPath({0, 0, 0}, {10, 0, 0});
    engine.Step(0.016f);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(goals.size(), 1u);

    seeker->StartPath({0, 0, 0}, {10, 0, 0});
    engine.world().Destroy(*seeker->gameObject());
    // Removes the seeker before the Step, so the pathfinding phase meets a request whose seeker is
    // already gone.
    engine.world().ProcessDestroys();  // as at the end of the frame that destroyed it
    engine.Step(0.016f);
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(pathfinder->pendingCount(), 0u);
}

TEST_F(PathfinderTest, SynchronousModeAndAMissingPathfinderAnswerAtOnce) {
    pathfinder->Rebuild();
    pathfinder->synchronous = true;
    auto seeker = MakeSeeker();
    std::vector<std::shared_ptr<Path>> heard;
    seeker->SetPathCallback([&](const std::shared_ptr<Path>& path) { heard.push_back(path); });
    seeker->StartPath({0, 0, 0}, {10, 0, 0});
    // The callback ran inside StartPath; no Step comes between the request and this check.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(seeker->IsDone());
    EXPECT_NE(std::dynamic_pointer_cast<ABPath>(heard[0]), nullptr);

    // Given no path-finder, it answers with a failed path, so a caller waiting for its callback is
    // not left hanging.
    auto lone = engine.world().CreateGameObject("Lone")->AddComponent<Seeker>();
    lone->SetPathCallback([&](const std::shared_ptr<Path>& path) { heard.push_back(path); });
    lone->StartPath({0, 0, 0}, {1, 0, 0});
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_TRUE(heard[1]->error);
    EXPECT_EQ(heard[1]->errorLog, "The seeker has no path-finder");
}

TEST(PathTest, ClaimsAreCountedPerOwnerAndMisuseIsLogged) {
    LogCapture log;
    Path path;
    int a = 0;
    int b = 0;
    path.Claim(&a);
    path.Claim(&b);
    // A repeated claim by the same owner logs an error and does not count twice, so the count
    // stays at 2.
    path.Claim(&a);
    EXPECT_EQ(path.claimCount(), 2u);
    path.Release(&a);
    // The first release already ended this owner's claim, so this one logs the second error and
    // leaves b's claim alone.
    path.Release(&a);
    EXPECT_EQ(path.claimCount(), 1u);
    EXPECT_TRUE(path.IsClaimedBy(&b));
    EXPECT_EQ(log.Count(LogType::Error), 2);
}

}  // namespace
}  // namespace platform::pathfinding
