/*
 * Times a frame of the walking system and a single path search. The frame benchmark gives every
 * walker a ready-made path, so no seeker is needed, and runs some frames before measuring. Each
 * frame ends the job begun by the frame before, handles its events and starts the next job, so one
 * job is always left open when a loop finishes. The path benchmark builds its graph once and then
 * times a request together with its delivery.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "modules/walk/Secondary/INavigationEventsListener.h"
#include "modules/walk/Secondary/INavigationUnit.h"
#include "modules/walk/UnitWalkController.h"
#include "modules/walk/UnitWalkSystem.h"
#include "platform/engine/Engine.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/GameObject.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/pathfinding/Seeker.h"

// The walkers' frame: 2500 walkers on zig-zag paths (a curve at every corner), the event pass plus the job,
// with the job on the main thread alone and on 4 threads. And one path request on a 1,000-node grid graph.

namespace {

using modules::walk::UnitWalkController;
using modules::walk::UnitWalkSystem;
using platform::Vector3;

// Plays both the unit that is moved and the listener for its events. Positions and rotations go to
// the game object's real transform, so that cost is part of the frame. Speed is constant, and
// IsMoving stays true whatever SetIsMoving is told.
class BenchUnit : public platform::Cloneable<BenchUnit>,
                  public modules::walk::Secondary::INavigationUnit,
                  public modules::walk::Secondary::INavigationEventsListener {
  public:
    static constexpr std::string_view kTypeName = "BenchUnit";
    template <class V>
    void Describe(V& v) {
        (void)v;
    }
    Vector3 Position() const override { return gameObject()->transform().position(); }
    void SetPosition(Vector3 position) override { gameObject()->transform().SetPosition(position); }
    platform::Quaternion Rotation() const override { return gameObject()->transform().rotation(); }
    void SetRotation(platform::Quaternion rotation) override {
        gameObject()->transform().SetRotation(rotation);
    }
    float Speed() const override { return 1.5f; }
    void SetSpeed(float) override {}
    float RotationSpeed() const override { return 360; }
    bool IsMoving() const override { return true; }
    void SetIsMoving(bool) override {}
    platform::Transform* Transform() const override {
        // Gives null instead of a dangling pointer when the reference has no object.
        auto* object = gameObject().Get();
        return object ? &object->transform() : nullptr;
    }
    platform::Ref<platform::pathfinding::Seeker> PathfindingSeeker() const override { return {}; }
    void OnNavigationCompleted() override { ++completed; }
    void OnNavigationSegmentCompleted(Vector3) override {}
    void OnNavigationError(const std::string&) override {}
    int completed = 0;
};

void BM_WalkFrame(benchmark::State& state) {
    constexpr int kWalkers = UnitWalkSystem::MAX_SIMULATENOUS_PEOPLE;
    constexpr float kFrame = 1.0f / 60;
    platform::Engine engine;
    // The benchmark's argument, 1 or 4, becomes the job's thread count.
    auto system = std::make_shared<UnitWalkSystem>(
        UnitWalkSystem::Ports{.jobThreads = static_cast<int>(state.range(0))});
    system->Initialize(0);
    std::vector<std::shared_ptr<UnitWalkController>> walkers;
    walkers.reserve(kWalkers);
    for (int i = 0; i < kWalkers; ++i) {
        auto object = engine.world().CreateGameObject("Walker");
        auto unit = object->AddComponent<BenchUnit>();
        // The same unit is passed twice, once to be moved and once to hear the events.
        auto walk = std::make_shared<UnitWalkController>(platform::Ref<platform::pathfinding::Seeker>(), unit,
                                                         unit, UnitWalkController::ENABLE_CURVE);
        walk->Initialize(system);
        // 600 corners, 4 units apart: about 1,200 segments and half an hour of walking.
        std::vector<Vector3> path;
        for (int p = 0; p < 600; ++p) path.push_back({float(p) * 4, 0, float(i) + float(p % 2) * 3});
        walk->MoveWithPath(path);
        walkers.push_back(std::move(walk));
    }
    // Stagger the walkers a little so segment ends spread over the frames.
    for (int i = 0; i < 120; ++i) {
        // The 120 frames cover 2 simulated seconds and leave a job open for the first measured
        // EndJob.
        system->EndJob();
        system->ProcessEvents();
        system->StartJob(kFrame);
    }
    for (auto _ : state) {
        system->EndJob();
        // Runs between the end of one job and the start of the next, so events are not handled
        // while a job is under way.
        system->ProcessEvents();
        system->StartJob(kFrame);
    }
    // Closes the job left by the last StartJob before the count is read and the walkers are
    // destroyed.
    system->EndJob();
    state.counters["walkers"] = kWalkers;
    state.counters["active"] = system->activeCount();
}
// Wall-clock time is used because work on the job's other threads would not show in the main
// thread's CPU time.
BENCHMARK(BM_WalkFrame)->Arg(1)->Arg(4)->ArgName("threads")->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PathRequest(benchmark::State& state) {
    constexpr int kColumns = 40;
    constexpr int kRows = 25;  // 1,000 nodes
    platform::Engine engine;
    platform::pathfinding::Pathfinder pathfinder(engine.world(), engine);
    platform::pathfinding::NavGraph graph;
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) graph.AddNode({float(c) * 2, 0, float(r) * 2});
    }
    // A second pass, since an edge to the row below needs that row's nodes to exist.
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kColumns; ++c) {
            // Matches the row-by-row order in which the nodes were added: row 1, column 2 is node
            // 42, at x 4, z 2.
            const int at = r * kColumns + c;
            // Without this bound, column 39 would be joined to the first node of the next row. The
            // row check likewise stops indices past 999. Linking only right and down names each
            // neighbouring pair once, 975 + 960 = 1,935 edges.
            if (c + 1 < kColumns) graph.AddEdge(at, at + 1);
            if (r + 1 < kRows) graph.AddEdge(at, at + kColumns);
        }
    }
    pathfinder.SetGraph(std::move(graph));
    std::size_t points = 0;
    for (auto _ : state) {
        // Corner to corner: the search crosses the whole grid.
        pathfinder.Request({0.3f, 0, 0.2f}, {78.5f, 0, 48.1f},
                           [&](const std::shared_ptr<platform::pathfinding::Path>& path) {
                               points = path->vectorPath.size();
                           });
        // Delivering in the same pass puts the callback inside the measured time and keeps
        // requests from piling up.
        pathfinder.DeliverPending();
    }
    state.counters["nodes"] = static_cast<double>(pathfinder.graph().nodeCount());
    // Size of the last path delivered. For scale, a shortest route between opposite corners has 39
    // + 24 = 63 edges and touches 64 nodes.
    state.counters["points"] = static_cast<double>(points);
}
BENCHMARK(BM_PathRequest)->Unit(benchmark::kMicrosecond);

}  // namespace
