#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace salon::rules {

// How a person walks; the value is also the animator integer "walkType".
enum class PeopleWalkType { Normal = 0, Run = 1, Happy = 2, Sad = 3, Angry = 4, Skating = 5 };
constexpr auto JsonEnumNames(PeopleWalkType) {
    using E = PeopleWalkType;
    return std::to_array<std::pair<E, std::string_view>>({{E::Normal, "Normal"},
                                                          {E::Run, "Run"},
                                                          {E::Happy, "Happy"},
                                                          {E::Sad, "Sad"},
                                                          {E::Angry, "Angry"},
                                                          {E::Skating, "Skating"}});
}

// One walk setting of a person view.
struct PeopleWalkModel {
    PeopleWalkType type = PeopleWalkType::Normal;
    float speed = 1;            // world units per second
    float rotationSpeed = 450;  // degrees per second

    template <class V>
    void Describe(V& v) {
        v("type", type);
        v("speed", speed);
        v("rotationSpeed", rotationSpeed);
    }
};

}  // namespace salon::rules
