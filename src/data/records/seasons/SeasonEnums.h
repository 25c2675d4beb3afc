/*
 * Defines the two season settings that definitions store as text, with a table of names for each.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace data::records::seasons {

enum class ESeasonMode { Synchronous = 0, Asynchronous = 1 };
enum class ESeasonPeriod { DAILY = 0, WEEKLY = 1, MONTHLY = 2 };

// The argument's value is unused; its type alone picks the overload. A new enumerator needs its
// own pair here, or the table has no name for it.
constexpr auto JsonEnumNames(ESeasonMode) {
    return std::to_array<std::pair<ESeasonMode, std::string_view>>(
        {{ESeasonMode::Synchronous, "Synchronous"}, {ESeasonMode::Asynchronous, "Asynchronous"}});
}

constexpr auto JsonEnumNames(ESeasonPeriod) {
    return std::to_array<std::pair<ESeasonPeriod, std::string_view>>({{ESeasonPeriod::DAILY, "DAILY"},
                                                                      {ESeasonPeriod::WEEKLY, "WEEKLY"},
                                                                      {ESeasonPeriod::MONTHLY, "MONTHLY"}});
}

}  // namespace data::records::seasons
