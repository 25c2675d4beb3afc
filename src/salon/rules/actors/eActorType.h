/*
 * Defines the kinds of cut-scene actor and the text name of each for JSON.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace salon::rules {

enum class eActorType {
    None = 0,
    RandomClient = 1,
    SpecificClient = 2,
    Employee = 3,
    MainCharacter = 4,
    Story = 5
};
// The unnamed parameter serves overload selection alone; its value is ignored. A new enumerator
// needs a pair here too, otherwise a lookup by table finds no name for it.
constexpr auto JsonEnumNames(eActorType) {
    using E = eActorType;
    return std::to_array<std::pair<E, std::string_view>>({{E::None, "None"},
                                                          {E::RandomClient, "RandomClient"},
                                                          {E::SpecificClient, "SpecificClient"},
                                                          {E::Employee, "Employee"},
                                                          {E::MainCharacter, "MainCharacter"},
                                                          {E::Story, "Story"}});
}

}  // namespace salon::rules
