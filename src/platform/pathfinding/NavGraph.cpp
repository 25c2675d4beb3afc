/*
 * Builds an undirected graph and searches it with A*. Node indices tie everything together: they
 * index the positions, the edge lists and the per-search arrays alike. Edge costs are fixed from
 * the positions when the edge is added, and the search estimates the remaining cost by the same
 * straight-line distance.
 */
#include "platform/pathfinding/NavGraph.h"

#include <algorithm>
#include <limits>
#include <queue>

namespace platform::pathfinding {

int NavGraph::AddNode(Vector3 position) {
    nodes_.push_back(position);
    // Each node needs its own edge list, even an empty one, since both vectors share the index.
    edges_.emplace_back();
    return static_cast<int>(nodes_.size() - 1);
}

bool NavGraph::AddEdge(int a, int b) {
    const int count = static_cast<int>(nodes_.size());
    if (a < 0 || b < 0 || a >= count || b >= count || a == b) return false;
    const float cost = Vector3::Distance(node(a), node(b));
    edges_[static_cast<std::size_t>(a)].push_back({b, cost});
    edges_[static_cast<std::size_t>(b)].push_back({a, cost});
    return true;
}

int NavGraph::NearestNode(Vector3 point) const {
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
        // Squared distances order the same as real ones and save the root; the strict comparison
        // gives ties to the lowest index.
        const float distance = (nodes_[i] - point).SqrMagnitude();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = static_cast<int>(i);
        }
    }
    return best;
}

std::vector<int> NavGraph::FindRoute(int from, int to) const {
    const int count = static_cast<int>(nodes_.size());
    if (from < 0 || to < 0 || from >= count || to >= count) return {};
    const auto n = static_cast<std::size_t>(count);
    std::vector<float> cost(n, std::numeric_limits<float>::infinity());
    std::vector<int> previous(n, -1);
    std::vector<bool> closed(n, false);
    // Open entries: (estimated total, node). Stale entries (a node reached again more cheaply) are skipped
    // when popped, as its node is closed by then.
    using Open = std::pair<float, int>;
    std::priority_queue<Open, std::vector<Open>, std::greater<>> open;
    const Vector3 goal = node(to);
    cost[static_cast<std::size_t>(from)] = 0;
    open.push({Vector3::Distance(node(from), goal), from});
    while (!open.empty()) {
        const int current = open.top().second;
        open.pop();
        const auto c = static_cast<std::size_t>(current);
        if (closed[c]) continue;
        closed[c] = true;
        // Stops when the goal is popped, not when first reached, since a cheaper way may still be
        // open. The straight line never exceeds the path along edges, so a popped node's cost is
        // final: for (0,0), (3,0), (3,4) joined in a row, the estimate is 5 and the route costs 7.
        if (current == to) break;
        for (const Edge& edge : edges_[c]) {
            const auto next = static_cast<std::size_t>(edge.to);
            const float reached = cost[c] + edge.cost;
            if (closed[next] || reached >= cost[next]) continue;
            cost[next] = reached;
            previous[next] = current;
            open.push({reached + Vector3::Distance(node(edge.to), goal), edge.to});
        }
    }
    if (!closed[static_cast<std::size_t>(to)]) return {};
    std::vector<int> route;
    // The start keeps -1 as its predecessor, which ends the walk back; when from equals to, the
    // route is that single node.
    for (int at = to; at != -1; at = previous[static_cast<std::size_t>(at)]) route.push_back(at);
    std::ranges::reverse(route);
    return route;
}

}  // namespace platform::pathfinding
