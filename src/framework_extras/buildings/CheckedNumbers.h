#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace framework_extras::buildings {

// Amounts, times and levels are 32-bit in the engine's records, but sums of authored values (a start time
// in Unix seconds plus a duration, a stored amount plus a production) can leave that range: they are
// computed wide and narrowed here, saturating instead of wrapping.
[[nodiscard]] constexpr int32_t ClampToInt32(int64_t value) {
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// NaN reads as 0; values outside the range saturate (converting them directly would be undefined).
[[nodiscard]] inline int32_t ClampToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    if (value <= static_cast<double>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

[[nodiscard]] inline int32_t FloorToInt32(double value) { return ClampToInt32(std::floor(value)); }
[[nodiscard]] inline int32_t CeilToInt32(double value) { return ClampToInt32(std::ceil(value)); }

// Per-level lists are authored data of any length: every read by position goes through here, and a
// position the list does not hold answers none.
template <class T>
[[nodiscard]] std::optional<T> EntryAt(const std::vector<T>& list, int64_t index) {
    if (index < 0 || index >= static_cast<int64_t>(list.size())) return std::nullopt;
    return list[static_cast<std::size_t>(index)];
}

template <class T>
[[nodiscard]] T EntryOr(const std::vector<T>& list, int64_t index, T fallback) {
    return EntryAt(list, index).value_or(std::move(fallback));
}

// A level clamped into a list: -1 reads index 0, a level past the end reads the last entry (an empty
// list gives 0, which EntryAt then reports as missing).
template <class T>
[[nodiscard]] int64_t LevelIndex(const std::vector<T>& list, int64_t level) {
    const int64_t last = static_cast<int64_t>(list.size()) - 1;
    return level < 0 ? 0 : (level > last ? (last < 0 ? 0 : last) : level);
}

}  // namespace framework_extras::buildings
