#pragma once

#include <cstddef>
#include <vector>

#include "platform/values/Vector.h"

namespace platform::pathfinding {

// The walkable graph the path-finder searches: world-space nodes joined by undirected edges whose cost is
// their length.
class NavGraph {
  public:
    int AddNode(Vector3 position);
    // False (and nothing added) when either index is not a node or both are the same node.
    bool AddEdge(int a, int b);

    [[nodiscard]] std::size_t nodeCount() const { return nodes_.size(); }
    [[nodiscard]] Vector3 node(int index) const { return nodes_[static_cast<std::size_t>(index)]; }
    [[nodiscard]] bool empty() const { return nodes_.empty(); }

    // The node closest to `point`, or -1 for an empty graph.
    [[nodiscard]] int NearestNode(Vector3 point) const;
    // A* from one node to another: the nodes of a cheapest route, both ends included, or empty when the
    // goal cannot be reached.
    [[nodiscard]] std::vector<int> FindRoute(int from, int to) const;

  private:
    struct Edge {
        int to;
        float cost;
    };

    std::vector<Vector3> nodes_;
    std::vector<std::vector<Edge>> edges_;
};

}  // namespace platform::pathfinding
