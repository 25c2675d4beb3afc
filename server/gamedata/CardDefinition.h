#pragma once

#include <cmath>
#include <optional>
#include <vector>

namespace server::gamedata {

// What the server reads of a card ("premiumResearches"): how many fragments each level costs.
struct CardDefinition {
    int max_level = 0;
    std::vector<int> fragmentsToLevelUp;  // by current level
    // When present its first row is the fragments table, each value to the nearest integer, halves to even.
    std::optional<std::vector<std::vector<double>>> prices;

    // The fragments that take a card from `level` to the next one; 0 without a table.
    [[nodiscard]] int FragmentsForLevel(int level) const {
        std::vector<int> table = fragmentsToLevelUp;
        if (prices) {
            table.clear();
            if (!prices->empty()) {
                for (const double price : prices->front())
                    table.push_back(static_cast<int>(std::nearbyint(price)));
            }
        }
        if (table.empty()) return 0;
        const auto last = static_cast<int>(table.size()) - 1;
        return table[static_cast<std::size_t>(level < 0 ? 0 : (level > last ? last : level))];
    }

    template <class V>
    void Describe(V& v) {
        v("max_level", max_level);
        v("fragmentsToLevelUp", fragmentsToLevelUp);
        v("prices", prices);
    }
};

}  // namespace server::gamedata
