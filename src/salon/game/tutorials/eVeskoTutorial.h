/*
 * Defines the tutorials and the locks they can hold, with tables that turn the values into names
 * and back. TutorialName and ParseTutorial both go through the same table, so the two directions
 * agree.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/values/EnumNames.h"

namespace salon::game::tutorials {

// The game's tutorials; a tutorial's id everywhere (registry, progress, save, analytics) is its name.
enum class eVeskoTutorial {
    INTRO = 0,
    STORY,
    UPGRADE,
    GACHA,
    ENERGY,
    STYLE,
    MINIGAME,
    SIDE_STORY,
    MARKETING
};

// The argument only selects the overload by type; its value is unused. A new tutorial needs a row
// here and a larger count than 9.
constexpr auto JsonEnumNames(eVeskoTutorial) {
    using E = eVeskoTutorial;
    return platform::EnumNames<E, 9>{{{E::INTRO, "INTRO"},
                                      {E::STORY, "STORY"},
                                      {E::UPGRADE, "UPGRADE"},
                                      {E::GACHA, "GACHA"},
                                      {E::ENERGY, "ENERGY"},
                                      {E::STYLE, "STYLE"},
                                      {E::MINIGAME, "MINIGAME"},
                                      {E::SIDE_STORY, "SIDE_STORY"},
                                      {E::MARKETING, "MARKETING"}}};
}

// SIDE_STORY gives "SIDE_STORY". A value without a row gives "Unknown", which is itself no
// tutorial's name.
[[nodiscard]] inline std::string TutorialName(eVeskoTutorial tutorial) {
    return std::string(platform::NameOf(JsonEnumNames(tutorial), tutorial, "Unknown"));
}

// The result is optional, so callers must handle a name that matches no row.
[[nodiscard]] inline std::optional<eVeskoTutorial> ParseTutorial(std::string_view name) {
    return platform::FromName(JsonEnumNames(eVeskoTutorial{}), name);
}

// Locks a running tutorial holds; the game root reads TIME_FLOW to hold the clock.
enum class eTutorialLock { TIME_FLOW = 0, MAIN_MENU = 1 };

constexpr auto JsonEnumNames(eTutorialLock) {
    using E = eTutorialLock;
    return platform::EnumNames<E, 2>{{{E::TIME_FLOW, "TIME_FLOW"}, {E::MAIN_MENU, "MAIN_MENU"}}};
}

}  // namespace salon::game::tutorials
