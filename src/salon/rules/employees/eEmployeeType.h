#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace salon::rules {

// The kind of employee of a people record; None for any other record.
enum class eEmployeeType { None = 0, Main = 1, Side = 2 };
constexpr auto JsonEnumNames(eEmployeeType) {
    using E = eEmployeeType;
    return std::to_array<std::pair<E, std::string_view>>(
        {{E::None, "None"}, {E::Main, "Main"}, {E::Side, "Side"}});
}

}  // namespace salon::rules
