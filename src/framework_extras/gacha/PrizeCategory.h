#pragma once

#include <string>

namespace framework_extras::gacha {

// One possible prize of a category. A `json` beginning with "%" is a choice list: the rest, split at ",",
// holds alternatives of which a roll takes one.
struct PrizeCategory {
    std::string type;
    std::string json;

    template <class V>
    void Describe(V& v) {
        v("type", type);
        v("json", json);
    }
};

}  // namespace framework_extras::gacha
