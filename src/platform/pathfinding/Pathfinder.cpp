/*
 * Turns the authored waypoint components into one node graph and answers path requests from it.
 * Requests wait in a queue with growing ids until the frame hook drains it, and Calculate computes
 * the path for both the queued and the synchronous mode. A queued request is worked out when it is
 * delivered, so it uses the graph in place at that moment, not the one at the time of asking.
 */
#include "platform/pathfinding/Pathfinder.h"

#include <algorithm>
#include <string>

#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/pathfinding/WaypointGraph.h"

namespace platform::pathfinding {

Pathfinder::Pathfinder(World& world, IFrameHooks& hooks)
    : world_(world), hook_(hooks.AddFrameHook(FramePhase::Pathfinding, [this] { DeliverPending(); })) {}

void Pathfinder::Rebuild() {
    // Filled apart and moved in at the end, so the new graph replaces the old one as a whole.
    NavGraph graph;
    for (const auto& root : world_.AllRootObjects()) {
        const auto object = root.Get();
        if (!object) continue;
        for (const auto& found : object->GetComponentsInChildren<WaypointGraph>(true)) {
            const WaypointGraph* authored = found.Get();
            const auto owner = authored ? authored->gameObject().Get() : nullptr;
            if (!owner) continue;
            // Links count nodes from 0 within their own component, so they are shifted by the
            // nodes already in the graph: with 3 there, link 0-1 joins nodes 3 and 4.
            const int first = static_cast<int>(graph.nodeCount());
            for (const Vector3& point : authored->nodes)
                graph.AddNode(owner->transform().TransformPoint(point));
            const int count = static_cast<int>(authored->nodes.size());
            for (const WaypointLink& link : authored->links) {
                // Checked before the shift, because an index past this component's count could
                // otherwise land on a node of another component.
                const bool inside = link.from >= 0 && link.to >= 0 && link.from < count && link.to < count;
                if (!inside || !graph.AddEdge(first + link.from, first + link.to)) {
                    Log::Error("#Pathfinding# WaypointGraph of " + owner->name() + ": the link " +
                               std::to_string(link.from) + "-" + std::to_string(link.to) +
                               " does not join two of its nodes; left out");
                }
            }
        }
    }
    graph_ = std::move(graph);
}

std::shared_ptr<ABPath> Pathfinder::Calculate(Vector3 start, Vector3 end) const {
    auto path = std::make_shared<ABPath>();
    path->startPoint = start;
    path->endPoint = end;
    if (graph_.empty()) {
        path->error = true;
        path->errorLog = "There is no walkable graph";
        return path;
    }
    const int from = graph_.NearestNode(start);
    const int to = graph_.NearestNode(end);
    const std::vector<int> route = graph_.FindRoute(from, to);
    if (route.empty()) {
        path->error = true;
        path->errorLog =
            "No walkable route from node " + std::to_string(from) + " to node " + std::to_string(to);
        return path;
    }
    path->vectorPath.reserve(route.size() + 1);
    path->vectorPath.push_back(start);
    for (const int node : route) {
        // A start standing on its nearest node does not repeat it.
        if (path->vectorPath.size() == 1 && Vector3::Distance(graph_.node(node), start) <= 1e-5f) continue;
        path->vectorPath.push_back(graph_.node(node));
    }
    return path;
}

std::uint64_t Pathfinder::Request(Vector3 start, Vector3 end, Callback done) {
    if (synchronous) {
        const std::shared_ptr<Path> path = Calculate(start, end);
        Guarded("Path callback", [&] { done(path); });
        return 0;
    }
    // The first id is 1, so the 0 answered in synchronous mode never names a queued request.
    pending_.push_back({++lastId_, start, end, std::move(done)});
    return lastId_;
}

void Pathfinder::Cancel(std::uint64_t id) {
    // An id already delivered or cancelled matches nothing and is ignored.
    const auto found = std::ranges::find(pending_, id, &Pending::id);
    if (found != pending_.end()) pending_.erase(found);
}

void Pathfinder::DeliverPending() {
    // Ids grow in queue order: what a callback asks for (a higher id) waits for the next pass, and what it
    // cancels has left the queue before its turn.
    const std::uint64_t last = lastId_;
    while (!pending_.empty() && pending_.front().id <= last) {
        // Taken off the queue before its callback runs, since the callback may itself add or erase
        // requests.
        Pending request = std::move(pending_.front());
        pending_.pop_front();
        const std::shared_ptr<Path> path = Calculate(request.start, request.end);
        Guarded("Path callback", [&] { request.done(path); });
    }
}

}  // namespace platform::pathfinding
