#pragma once

#include <optional>
#include <string>
#include <vector>

namespace server::gamedata {

// What the server reads of a resource definition: the starting amount, the premium mark and its price in
// the premium resource (by amount thresholds, stepwise or interpolated between them).
struct ResourceDefinition {
    std::optional<std::string> id;
    int initial = 0;
    bool premium = false;
    bool interpolate_conversion = false;
    std::vector<int> premium_conversion_range;
    std::vector<int> premium_conversion_value;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("initial", initial);
        v("premium", premium);
        v("interpolate_conversion", interpolate_conversion);
        v("premium_conversion_range", premium_conversion_range);
        v("premium_conversion_value", premium_conversion_value);
    }
};

}  // namespace server::gamedata
