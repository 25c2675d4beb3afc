#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace salon::rules {

// The protagonist's love interest: none, or one of four candidates (1 and 2 male, 3 and 4 female).
enum class eLoveInterest { NONE = 0, TOMAS = 1, BRUNO = 2, ELENA = 3, CLARA = 4 };
constexpr auto JsonEnumNames(eLoveInterest) {
    using E = eLoveInterest;
    return std::to_array<std::pair<E, std::string_view>>({{E::NONE, "NONE"},
                                                          {E::TOMAS, "TOMAS"},
                                                          {E::BRUNO, "BRUNO"},
                                                          {E::ELENA, "ELENA"},
                                                          {E::CLARA, "CLARA"}});
}

// Which part of a character's name a dialog line shows.
enum class eNamePart { NONE = 0, FULLNAME = 1, FIRSTNAME = 2, LASTNAME = 3 };
constexpr auto JsonEnumNames(eNamePart) {
    using E = eNamePart;
    return std::to_array<std::pair<E, std::string_view>>({{E::NONE, "NONE"},
                                                          {E::FULLNAME, "FULLNAME"},
                                                          {E::FIRSTNAME, "FIRSTNAME"},
                                                          {E::LASTNAME, "LASTNAME"}});
}

}  // namespace salon::rules
