#pragma once

#include <string>

namespace modules::city {

// One city record of the static game data (table "cities").
struct CityStaticModel {
    std::string id;
    std::string sceneName;  // loaded additively for the city
    double initialMoney = 0;

    virtual ~CityStaticModel() = default;

    template <class V>
    void Describe(V& v) {
        v("id", id);
        v("scene", sceneName);
        v("initial_money", initialMoney);
    }
};

}  // namespace modules::city
