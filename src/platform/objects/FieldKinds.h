#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/objects/Ref.h"

namespace platform {

// Member kinds the component field walkers tell apart.
template <typename T>
inline constexpr bool kIsRef = false;
template <typename T>
inline constexpr bool kIsRef<Ref<T>> = true;

template <typename T>
inline constexpr bool kIsVector = false;
template <typename T, typename A>
inline constexpr bool kIsVector<std::vector<T, A>> = true;

template <typename T>
inline constexpr bool kIsOptional = false;
template <typename T>
inline constexpr bool kIsOptional<std::optional<T>> = true;

template <typename T>
inline constexpr bool kIsPair = false;
template <typename A, typename B>
inline constexpr bool kIsPair<std::pair<A, B>> = true;

// A plain struct that lists its members with a Describe(v) of its own, read as a nested object.
template <typename T, typename V>
concept DescribedWith = std::is_class_v<T> && requires(T& value, V& visitor) {
    value.Describe(visitor);
};

}  // namespace platform
