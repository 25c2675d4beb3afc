#pragma once

#include <array>
#include <string_view>
#include <utility>

// The kinds of style a client asks for. Game data names them by exact member name.
namespace salon::rules {

enum class eStyleType { Hair = 0, Beard = 1 };
constexpr auto JsonEnumNames(eStyleType) {
    using E = eStyleType;
    return std::to_array<std::pair<E, std::string_view>>({{E::Hair, "Hair"}, {E::Beard, "Beard"}});
}

enum class eStyleCategory { Basic = 0, Advanced = 1, Elaborated = 2, None = 3 };
constexpr auto JsonEnumNames(eStyleCategory) {
    using E = eStyleCategory;
    return std::to_array<std::pair<E, std::string_view>>(
        {{E::Basic, "Basic"}, {E::Advanced, "Advanced"}, {E::Elaborated, "Elaborated"}, {E::None, "None"}});
}

}  // namespace salon::rules
