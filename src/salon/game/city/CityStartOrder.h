#pragma once

#include <array>
#include <string_view>

#include "salon/game/root/GameRootOrders.h"

namespace salon::game::city {

// The salon's city-bound systems started once the city scene is loaded, in their order.
namespace start {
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
}  // namespace start

inline constexpr std::array kCitySceneLoadedOrder{
    root::RootEntry{start::kClientSpawner}, root::RootEntry{start::kEmployees},
    root::RootEntry{start::kPeopleSave},    root::RootEntry{start::kManagers},
    root::RootEntry{start::kFlashOffers},   root::RootEntry{start::kCards},
    root::RootEntry{start::kVideoBooster},  root::RootEntry{start::kTotalClients},
    root::RootEntry{start::kMarketing},     root::RootEntry{start::kQuests},
    root::RootEntry{start::kPropPeople},    root::RootEntry{start::kQuestSystem},
};

}  // namespace salon::game::city
