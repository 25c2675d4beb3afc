#pragma once

#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/values/Vector.h"

namespace platform::pathfinding {

// One walkable edge between two nodes of the same WaypointGraph, walkable both ways.
struct WaypointLink {
    int from = 0;
    int to = 0;

    template <class V>
    void Describe(V& v) {
        v("from", from);
        v("to", to);
    }
};

// A walkable waypoint graph authored in a scene file, as a component entry of any object:
//
//   { "type": "WaypointGraph",
//     "fields": { "nodes": [ [0, 0, 0], [4, 0, 0], [4, 0, 4] ],
//                 "links": [ { "from": 0, "to": 1 }, { "from": 1, "to": 2 } ] } }
//
// - "nodes" are points in the object's space (moved, turned and scaled with it when the graph is built).
// - "links" join two nodes by their index in "nodes"; the cost of a link is its length. A link naming a
//   node that does not exist, or a node with itself, is logged when the graph is built and left out.
// - Every graph of every loaded scene joins one walkable graph when the path-finder rebuilds
//   (Pathfinder::Rebuild); graphs of different objects are not linked to each other.
class WaypointGraph : public Cloneable<WaypointGraph> {
  public:
    static constexpr std::string_view kTypeName = "WaypointGraph";

    std::vector<Vector3> nodes;
    std::vector<WaypointLink> links;

    template <class V>
    void Describe(V& v) {
        v("nodes", nodes);
        v("links", links);
    }
};

}  // namespace platform::pathfinding
