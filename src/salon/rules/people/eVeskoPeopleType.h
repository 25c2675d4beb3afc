/*
 * Gives each people type a number and an exact text name, the two forms in which the type is
 * handled. The enum fixes the numbers and the table below pairs them with their names, so a new
 * type needs an entry in both.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace salon::rules {

// The kind of a salon person; the people record names it by exact member name.
enum class eVeskoPeopleType {
    Unknown = 0,
    Client = 1,
    MainCharacter = 2,
    Employee = 3,
    StoryActor = 4,
    ClientActor = 5,
    SpecificClientActor = 6,
    MainCharacterActor = 7,
    EmployeeActor = 8,
    PropPeople = 9,
};
// The parameter is unnamed because only its type matters: it picks this overload for the enum, and
// its value is never read.
constexpr auto JsonEnumNames(eVeskoPeopleType) {
    using E = eVeskoPeopleType;
    // The row count is deduced, so a new row needs no size changed elsewhere.
    return std::to_array<std::pair<E, std::string_view>>({{E::Unknown, "Unknown"},
                                                          {E::Client, "Client"},
                                                          {E::MainCharacter, "MainCharacter"},
                                                          {E::Employee, "Employee"},
                                                          {E::StoryActor, "StoryActor"},
                                                          {E::ClientActor, "ClientActor"},
                                                          {E::SpecificClientActor, "SpecificClientActor"},
                                                          {E::MainCharacterActor, "MainCharacterActor"},
                                                          {E::EmployeeActor, "EmployeeActor"},
                                                          {E::PropPeople, "PropPeople"}});
}

}  // namespace salon::rules
