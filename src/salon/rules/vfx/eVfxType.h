/*
 * Lists the kinds of visual effect with the text of each, which VfxService uses to name pool
 * containers and in its error messages. A new enumerator needs its own pair in the table, or it
 * has no text there.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace salon::rules {

enum class eVfxType { StyleTransition = 0, BuildLarge = 1, BuildMid = 2, BuildSmall = 3 };
constexpr auto JsonEnumNames(eVfxType) {
    using E = eVfxType;
    return std::to_array<std::pair<E, std::string_view>>({{E::StyleTransition, "StyleTransition"},
                                                          {E::BuildLarge, "BuildLarge"},
                                                          {E::BuildMid, "BuildMid"},
                                                          {E::BuildSmall, "BuildSmall"}});
}

}  // namespace salon::rules
