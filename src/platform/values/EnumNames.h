#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform {

// The text form of an enumeration: one constant table of (member, name) rows, looked up both ways.
//
//   constexpr platform::EnumNames<Mood, 2> kMoods{{{Mood::Calm, "CALM"}, {Mood::Angry, "ANGRY"}}};
//   platform::NameOf(kMoods, Mood::Angry, "CALM")  // "ANGRY"; the fallback for a member without a row
//   platform::FromName(kMoods, "CALM")             // Mood::Calm; none for an unknown name (exact match)
// An enumeration whose name table is found by argument-dependent lookup of JsonEnumNames(member), declared
// beside the enumeration.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { JsonEnumNames(e).begin()->second } -> std::convertible_to<std::string_view>;
};

template <class E, std::size_t N>
using EnumNames = std::array<std::pair<E, std::string_view>, N>;

template <class E, std::size_t N>
[[nodiscard]] constexpr std::string_view NameOf(const EnumNames<E, N>& table, E member,
                                                std::string_view fallback) {
    for (const auto& [value, name] : table) {
        if (value == member) return name;
    }
    return fallback;
}

template <class E, std::size_t N>
[[nodiscard]] constexpr std::optional<E> FromName(const EnumNames<E, N>& table, std::string_view name) {
    for (const auto& [value, text] : table) {
        if (text == name) return value;
    }
    return std::nullopt;
}

}  // namespace platform
