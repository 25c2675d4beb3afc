/*
 * Answers questions about a TIME_UNIT: its length and localised words come from tables indexed by
 * the enum's value, its share of a time span from a switch. Units outside the known four give 0 or
 * an empty string.
 */
#include "core/formatting/TimeExtensionsUtil.h"

#include <array>

namespace core {
namespace {

// Entries stand in the enum's order, SECOND to DAY, here and in both key tables; a new unit needs
// an entry at the same index in all three.
constexpr std::array<int, 4> kTimeUnitDurations = {1, 60, 3600, 86400};
constexpr std::array<const char*, 4> kTimeUnitShortNames = {"CM_SECOND_SHORT", "CM_MINUTE_SHORT",
                                                            "CM_HOUR_SHORT", "CM_DAY_SHORT"};
constexpr std::array<const char*, 4> kTimeUnitLongNameKeys = {"CM_SECOND", "CM_MINUTE", "CM_HOUR", "CM_DAY"};

// Checks against the duration table only, so the key tables must be as long. MAX_TIME_UNIT is 4
// and fails.
bool InTable(TIME_UNIT unit) {
    const int index = static_cast<int>(unit);
    return index >= 0 && index < static_cast<int>(kTimeUnitDurations.size());
}

}  // namespace

int TimeExtensionsUtil::GetTimeUnitDuration(TIME_UNIT unit) {
    return InTable(unit) ? kTimeUnitDurations[static_cast<std::size_t>(unit)] : 0;
}

std::string TimeExtensionsUtil::GetTimeUnitShortName(const platform::Localization& localization,
                                                     int /*count*/, TIME_UNIT unit) {
    if (!InTable(unit)) return {};
    return localization.Get(kTimeUnitShortNames[static_cast<std::size_t>(unit)], kSheet);
}

std::string TimeExtensionsUtil::GetTimeUnitLongName(const platform::Localization& localization, int count,
                                                    TIME_UNIT unit) {
    if (!InTable(unit)) return {};
    std::string key = kTimeUnitLongNameKeys[static_cast<std::size_t>(unit)];
    // Zero takes the plural key too: 0 seconds looks up "CM_SECONDS".
    if (count != 1) key += "S";
    return " " + localization.Get(key, kSheet);
}

double TimeExtensionsUtil::GetTotalTimeLapsed(platform::TimeSpan span, TIME_UNIT unit) {
    switch (unit) {
        case TIME_UNIT::SECOND:
            return span.TotalSeconds();
        case TIME_UNIT::MINUTE:
            return span.TotalMinutes();
        case TIME_UNIT::HOUR:
            return span.TotalHours();
        case TIME_UNIT::DAY:
            return span.TotalDays();
        default:
            return 0;
    }
}

// Reads one component of the span, not its total: for 3725 seconds MINUTE gives 2, while
// GetTotalTimeLapsed gives about 62.08.
int TimeExtensionsUtil::GetTimeLapsed(platform::TimeSpan span, TIME_UNIT unit) {
    switch (unit) {
        case TIME_UNIT::SECOND:
            return span.Seconds();
        case TIME_UNIT::MINUTE:
            return span.Minutes();
        case TIME_UNIT::HOUR:
            return span.Hours();
        case TIME_UNIT::DAY:
            return span.Days();
        default:
            return 0;
    }
}

}  // namespace core
