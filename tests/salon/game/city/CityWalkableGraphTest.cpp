// The authored city's walkable graph: the walks a client makes from the reception desk follow the salon's
// layout, not a detour through the street side.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/pathfinding/NavGraph.h"

namespace {

using platform::Vector3;
using platform::pathfinding::NavGraph;

// Searches the scene depth first and returns the "fields" of the first object typed WaypointGraph,
// or null if there is none. The pointer leads into the parsed document, which has to outlive it.
const nlohmann::json* FindWaypointGraph(const nlohmann::json& node) {
    if (node.is_object()) {
        if (node.value("type", "") == "WaypointGraph") return &node["fields"];
        for (const auto& [key, value] : node.items())
            if (const auto* found = FindWaypointGraph(value)) return found;
    } else if (node.is_array()) {
        for (const auto& value : node)
            if (const auto* found = FindWaypointGraph(value)) return found;
    }
    return nullptr;
}

// Snaps both places to their nearest nodes and adds up the distances along the route. No route
// gives -1, while a route of a single node gives 0, so the two cases stay apart.
float RouteLength(const NavGraph& graph, Vector3 from, Vector3 to) {
    const auto route = graph.FindRoute(graph.NearestNode(from), graph.NearestNode(to));
    float length = 0;
    for (std::size_t i = 1; i < route.size(); ++i)
        length += Vector3::Distance(graph.node(route[i - 1]), graph.node(route[i]));
    return route.empty() ? -1 : length;
}

TEST(CityWalkableGraphTest, WalksFromTheReceptionDeskStayCloseToTheStraightLine) {
    std::ifstream in(std::filesystem::path(SALON_ASSETS_DIR) / "scenes" / "Salon_CITY_01.json");
    ASSERT_TRUE(in);
    const auto scene = nlohmann::json::parse(in);
    const auto* authored = FindWaypointGraph(scene);
    ASSERT_NE(authored, nullptr);
    NavGraph graph;
    // Nodes go in first and in file order, because the links refer to them by index.
    for (const auto& point : (*authored)["nodes"])
        graph.AddNode({point[0].get<float>(), point[1].get<float>(), point[2].get<float>()});
    for (const auto& link : (*authored)["links"])
        ASSERT_TRUE(graph.AddEdge(link["from"].get<int>(), link["to"].get<int>()));

    // World places of the zones' slots: the desk's client place, a waiting seat, the shampoo and the first
    // cutting chair.
    const Vector3 desk{0, 0, 7};
    const struct {
        const char* to;
        Vector3 place;
    } walks[] = {{"waiting seat", {-6, 0, 6}}, {"shampoo chair", {-6, 0, 0}}, {"cutting chair", {-2, 0, 0}}};
    for (const auto& walk : walks) {
        // The straight line is measured between the same snapped nodes as the route, so the gap
        // between a place and its node does not distort the comparison. If the desk and the
        // shampoo chair lay exactly on nodes, the line would be about 9.2 and the longest accepted
        // walk about 13.8.
        const Vector3 from = graph.node(graph.NearestNode(desk));
        const Vector3 to = graph.node(graph.NearestNode(walk.place));
        const float length = RouteLength(graph, desk, walk.place);
        ASSERT_GE(length, 0) << walk.to << " cannot be reached";
        EXPECT_LE(length, 1.5f * Vector3::Distance(from, to)) << "desk to " << walk.to;
    }
}

}  // namespace
