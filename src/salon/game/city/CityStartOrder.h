/*
 * Fixes a start sequence as compile-time data: the string constants name the systems, and one
 * array of root entries puts those names in order. Position in the array alone decides the order;
 * the order in which the constants are declared has no effect.
 */
#pragma once

#include <array>
#include <string_view>

#include "salon/game/root/GameRootOrders.h"

namespace salon::game::city {

// The salon's city-bound systems started once the city scene is loaded, in their order.
inline constexpr std::string_view kClientSpawner = "client spawner";
inline constexpr std::string_view kEmployees = "employees system";
inline constexpr std::string_view kPeopleSave = "people save";
inline constexpr std::string_view kManagers = "managers scene";
inline constexpr std::string_view kFlashOffers = "flash offers save";
inline constexpr std::string_view kCards = "cards service";
inline constexpr std::string_view kVideoBooster = "first video booster";
inline constexpr std::string_view kTotalClients = "total clients attended statistic";
inline constexpr std::string_view kMarketing = "marketing save";
inline constexpr std::string_view kQuests = "quests save";
inline constexpr std::string_view kPropPeople = "prop people";
inline constexpr std::string_view kQuestSystem = "quest system quests";

// The array's size is deduced from its entries, so adding a system needs no count changed. A name
// declared above but not listed here has no place in the sequence, and moving an entry changes
// what is already running when that system starts.
inline constexpr std::array kCitySceneLoadedOrder{
    root::RootEntry{kClientSpawner}, root::RootEntry{kEmployees},    root::RootEntry{kPeopleSave},
    root::RootEntry{kManagers},      root::RootEntry{kFlashOffers},  root::RootEntry{kCards},
    root::RootEntry{kVideoBooster},  root::RootEntry{kTotalClients}, root::RootEntry{kMarketing},
    root::RootEntry{kQuests},        root::RootEntry{kPropPeople},   root::RootEntry{kQuestSystem},
};

}  // namespace salon::game::city
