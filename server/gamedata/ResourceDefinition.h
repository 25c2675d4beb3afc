#pragma once

#include <optional>
#include <string>

namespace server::gamedata {

// What the server reads of a resource definition: the starting amount and the premium mark.
struct ResourceDefinition {
    std::optional<std::string> id;
    int initial = 0;
    bool premium = false;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("initial", initial);
        v("premium", premium);
    }
};

}  // namespace server::gamedata
