#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace server::gamedata {

// What the server reads of a gacha spin: whether and when it runs, and its price.
struct SpinDefinition {
    bool active = false;
    std::int64_t start_date = 0;  // Unix seconds; the window includes its start and excludes its end
    std::int64_t end_date = 0;
    std::optional<std::string> resource;
    int amount = 0;

    template <class V>
    void Describe(V& v) {
        v("active", active);
        v("start_date", start_date);
        v("end_date", end_date);
        v("resource", resource);
        v("amount", amount);
    }
};

}  // namespace server::gamedata
