#pragma once

#include <string>
#include <utility>

namespace framework_extras::buildings::rooms {

// A character staffing a room; its factor is the share of the room's production added as a bonus.
struct Worker {
    Worker(std::string id, double production_boost)
        : character_id(std::move(id)), production_boost_factor(production_boost) {}

    std::string character_id;
    double production_boost_factor = 0.0;
};

}  // namespace framework_extras::buildings::rooms
