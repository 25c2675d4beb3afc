/*
 * Defines the prize kinds and the table of their names that GachaPrizesModel::SetType searches.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace data::records::gacha {

// The kind of a gacha prize.
enum class GachaType { NONE = 0, RESOURCES = 1, ITEMS = 2, CHARACTERS = 3, SKINS = 4 };

// The parameter is unnamed because only its type matters, to select the overload. SetType cannot
// store a kind that has no pair here.
constexpr auto JsonEnumNames(GachaType) {
    return std::to_array<std::pair<GachaType, std::string_view>>({{GachaType::NONE, "NONE"},
                                                                  {GachaType::RESOURCES, "RESOURCES"},
                                                                  {GachaType::ITEMS, "ITEMS"},
                                                                  {GachaType::CHARACTERS, "CHARACTERS"},
                                                                  {GachaType::SKINS, "SKINS"}});
}

}  // namespace data::records::gacha
