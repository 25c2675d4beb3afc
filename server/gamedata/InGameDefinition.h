#pragma once

#include <optional>
#include <string>

namespace server::gamedata {

// What the server reads of an in-game offer: one resource paid for another.
struct InGameDefinition {
    std::optional<std::string> resource;
    int amount = 0;
    std::optional<std::string> result_resource;
    int amount_result = 0;

    template <class V>
    void Describe(V& v) {
        v("resource", resource);
        v("amount", amount);
        v("result_resource", result_resource);
        v("amount_result", amount_result);
    }
};

}  // namespace server::gamedata
