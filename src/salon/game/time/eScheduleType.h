#pragma once

#include <string>
#include <string_view>

namespace salon::game::time {

// The salon's daily schedule kinds; the text form is the value's name.
enum class eScheduleType { unknown = 0, open = 1, closed = 2 };

// By name; any other text is unknown.
[[nodiscard]] eScheduleType ParseScheduleType(std::string_view text);
[[nodiscard]] std::string ScheduleTypeName(eScheduleType type);

}  // namespace salon::game::time
