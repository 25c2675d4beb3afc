#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>

#include "platform/engine/IFrameHooks.h"
#include "platform/objects/World.h"
#include "platform/pathfinding/NavGraph.h"
#include "platform/pathfinding/Path.h"
#include "platform/subscription/Subscription.h"

namespace platform::pathfinding {

// The path-finding of one engine: A* over the walkable graph built from the scenes' WaypointGraph
// components. Requests are answered on the main thread, all in the engine's Pathfinding frame phase, in
// the order asked; a request made during that phase (from a result callback) waits for the next frame.
// In synchronous mode (tests) a request is answered before Request returns.
class Pathfinder {
  public:
    using Callback = std::function<void(const std::shared_ptr<Path>&)>;

    // Over the world's scenes, answering in the Pathfinding phase of the frames the hooks run.
    Pathfinder(World& world, IFrameHooks& hooks);
    Pathfinder(const Pathfinder&) = delete;
    Pathfinder& operator=(const Pathfinder&) = delete;

    bool synchronous = false;

    // Builds the walkable graph again from every WaypointGraph of every loaded scene (survivors included),
    // active or not, with the objects' transforms as they are now.
    void Rebuild();
    void SetGraph(NavGraph graph) { graph_ = std::move(graph); }
    [[nodiscard]] const NavGraph& graph() const { return graph_; }

    // The path from `start` to `end` now: start, the graph nodes from the one nearest the start to the one
    // nearest the end (that last node is the snapped goal). An empty graph or an unreachable goal gives a
    // path with its error set.
    [[nodiscard]] std::shared_ptr<ABPath> Calculate(Vector3 start, Vector3 end) const;

    // Queues a request; its callback runs once with the result unless it is cancelled first. Answers the
    // request's id (0 for one answered at once in synchronous mode).
    std::uint64_t Request(Vector3 start, Vector3 end, Callback done);
    void Cancel(std::uint64_t id);
    [[nodiscard]] std::size_t pendingCount() const { return pending_.size(); }

    // Answers the requests queued so far; the Pathfinding frame phase runs it.
    void DeliverPending();

  private:
    struct Pending {
        std::uint64_t id;
        Vector3 start;
        Vector3 end;
        Callback done;
    };

    World& world_;
    NavGraph graph_;
    std::deque<Pending> pending_;
    std::uint64_t lastId_ = 0;
    Subscription hook_;
};

}  // namespace platform::pathfinding
