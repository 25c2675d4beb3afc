#pragma once

#include <optional>
#include <string>

namespace server::gamedata {

// What the server reads of a chest: the spin whose prizes it gives and how long it takes to open.
struct ChestDefinition {
    std::optional<std::string> gacha;
    int time_to_open = 0;  // seconds

    template <class V>
    void Describe(V& v) {
        v("gacha", gacha);
        v("time_to_open", time_to_open);
    }
};

}  // namespace server::gamedata
