#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace salon::game::time {

// The salon's daily schedule kinds; the text form is the value's name.
enum class eScheduleType { unknown = 0, open = 1, closed = 2 };
constexpr auto JsonEnumNames(eScheduleType) {
    using E = eScheduleType;
    return std::to_array<std::pair<E, std::string_view>>(
        {{E::unknown, "unknown"}, {E::open, "open"}, {E::closed, "closed"}});
}

// By name; any other text is unknown.
[[nodiscard]] eScheduleType ParseScheduleType(std::string_view text);
[[nodiscard]] std::string ScheduleTypeName(eScheduleType type);

}  // namespace salon::game::time
