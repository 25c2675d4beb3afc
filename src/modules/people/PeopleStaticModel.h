#pragma once

#include <string>

namespace modules::people {

// One people record of the static game data: `id` is the template a person is spawned by, `type` picks
// its view in the views pool.
struct PeopleStaticModel {
    std::string id;
    std::string type;

    virtual ~PeopleStaticModel() = default;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("type", type);
    }
};

}  // namespace modules::people
