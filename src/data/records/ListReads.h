#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace data::records {

// Reads of the fixed-length lists records carry. A list the document lacks is none and behaves as an
// empty list.

template <class T>
[[nodiscard]] int CountOf(const std::vector<T>& list) {
    return static_cast<int>(list.size());
}

template <class T>
[[nodiscard]] int CountOf(const std::optional<std::vector<T>>& list) {
    return list ? static_cast<int>(list->size()) : 0;
}

// The entry at `index`, or `fallback` for an index below 0 or not below the list's length.
template <class T>
[[nodiscard]] T ItemOr(const std::vector<T>& list, int index, T fallback) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return fallback;
    return list[static_cast<std::size_t>(index)];
}

template <class T>
[[nodiscard]] T ItemOr(const std::optional<std::vector<T>>& list, int index, T fallback) {
    return list ? ItemOr(*list, index, std::move(fallback)) : fallback;
}

// The entry at `index` clamped into the list: below 0 reads the first, beyond the end the last. An empty
// list gives `fallback`.
template <class T>
[[nodiscard]] T ClampedItemOr(const std::vector<T>& list, int index, T fallback) {
    if (list.empty()) return fallback;
    if (index < 0) return list.front();
    if (static_cast<std::size_t>(index) >= list.size()) return list.back();
    return list[static_cast<std::size_t>(index)];
}

template <class T>
[[nodiscard]] T ClampedItemOr(const std::optional<std::vector<T>>& list, int index, T fallback) {
    return list ? ClampedItemOr(*list, index, std::move(fallback)) : fallback;
}

}  // namespace data::records
