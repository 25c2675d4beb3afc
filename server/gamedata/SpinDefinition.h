#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace server::gamedata {

// One prize a spin gives: its kind, what it names (a card id for card prizes) and the amount.
struct SpinPrizeDefinition {
    std::optional<std::string> type;
    std::optional<std::string> json;
    int value = 0;

    template <class V>
    void Describe(V& v) {
        v("type", type);
        v("json", json);
        v("value", value);
    }
};

// What the server reads of a gacha spin: whether and when it runs, its price and the prizes it gives.
struct SpinDefinition {
    bool active = false;
    std::int64_t start_date = 0;  // Unix seconds; the window includes its start and excludes its end
    std::int64_t end_date = 0;
    std::optional<std::string> resource;
    int amount = 0;
    std::optional<std::vector<SpinPrizeDefinition>> prizes;

    template <class V>
    void Describe(V& v) {
        v("active", active);
        v("start_date", start_date);
        v("end_date", end_date);
        v("resource", resource);
        v("amount", amount);
        v("prizes", prizes);
    }
};

}  // namespace server::gamedata
