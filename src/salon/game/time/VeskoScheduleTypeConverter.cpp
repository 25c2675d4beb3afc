/*
 * Converts between schedule names and enum values by scanning one small table, which also supplies
 * the list of types. Unlisted text becomes unknown, and an unlisted value becomes its decimal
 * digits.
 */
#include "salon/game/time/VeskoScheduleTypeConverter.h"

#include <array>
#include <utility>

namespace salon::game::time {

namespace {

// GetScheduleTypes returns this order, so entries stay in value order; a new kind also needs its
// entry in JsonEnumNames.
constexpr std::array<std::pair<eScheduleType, std::string_view>, 3> kNames{{
    {eScheduleType::unknown, "unknown"},
    {eScheduleType::open, "open"},
    {eScheduleType::closed, "closed"},
}};

}  // namespace

eScheduleType ParseScheduleType(std::string_view text) {
    for (const auto& [type, name] : kNames)
        if (name == text) return type;
    return eScheduleType::unknown;
}

std::string ScheduleTypeName(eScheduleType type) {
    for (const auto& [value, name] : kNames)
        if (value == type) return std::string(name);
    return std::to_string(static_cast<int>(type));
}

int VeskoScheduleTypeConverter::ConvertStringToScheduleType(const std::string& type) const {
    return static_cast<int>(ParseScheduleType(type));
}

std::string VeskoScheduleTypeConverter::ConvertScheduleTypeToString(int scheduleType) const {
    // The round trip holds for listed values only: 2 gives "closed" and parses back to 2, but 7
    // gives "7", which parses as unknown, 0.
    return ScheduleTypeName(static_cast<eScheduleType>(scheduleType));
}

std::vector<int> VeskoScheduleTypeConverter::GetScheduleTypes() {
    std::vector<int> types;
    for (const auto& [type, name] : kNames) types.push_back(static_cast<int>(type));
    return types;
}

}  // namespace salon::game::time
