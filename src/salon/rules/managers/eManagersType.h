#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace salon::rules {

// The kinds of manager; a manager record's type text is one of these names.
enum class eManagersType { NoAds = 0, Profits = 1, Reputation = 2, Offline = 3 };

constexpr auto JsonEnumNames(eManagersType) {
    using E = eManagersType;
    return std::to_array<std::pair<E, std::string_view>>({{E::NoAds, "NoAds"},
                                                          {E::Profits, "Profits"},
                                                          {E::Reputation, "Reputation"},
                                                          {E::Offline, "Offline"}});
}

[[nodiscard]] constexpr std::string_view ManagersTypeName(eManagersType type) {
    for (const auto& [value, name] : JsonEnumNames(type))
        if (value == type) return name;
    return {};
}

}  // namespace salon::rules
