/*
 * Turns integers into grouped number texts, and second counts into clock or worded durations. The
 * number forms only choose a NumberFormatInfo and hand it to NumberFormatting::Format. The
 * duration forms all run through ProcessTime, which walks the units from large to small and passes
 * each quantity to a callback; the callback lays out the text, and its answer drives the unit
 * limit.
 */
#include "core/formatting/IntExtensions.h"

#include <algorithm>

#include "core/formatting/NumberFormatting.h"
#include "platform/localization/SystemLanguage.h"

namespace core {
namespace {

std::string ReadableTime(int seconds, int maxTimeUnits, TIME_UNIT lowest, TIME_UNIT highest,
                         const std::function<std::string(int, TIME_UNIT)>& piece) {
    return IntExtensions::ProcessTime(seconds, maxTimeUnits, lowest, highest,
                                      [&](std::string& text, int quantity, TIME_UNIT unit) {
                                          // The lowest unit comes last, so an empty text there
                                          // means no larger unit was written; letting it through
                                          // gives "0s" for 0 seconds instead of an empty string.
                                          const bool lowestAndEmpty = unit == lowest && text.empty();
                                          // Answering false keeps a skipped unit out of the count:
                                          // 3605 with a limit of 2 gives "1h 5s", since the zero
                                          // minutes use up no place.
                                          if (quantity <= 0 && !lowestAndEmpty) return false;
                                          if (!text.empty()) text += ' ';
                                          text += piece(quantity, unit);
                                          return true;
                                      });
}

}  // namespace

std::string IntExtensions::ToDotSeparated(const platform::Localization& localization, int value,
                                          std::string_view format) {
    return NumberFormatting::Format(value, format, localization.CurrentCulture().numberFormat);
}

std::string IntExtensions::ToSpaceSeparated(int value, std::string_view format) {
    return NumberFormatting::Format(value, format, SpaceSeparatedFormat());
}

const platform::NumberFormatInfo& IntExtensions::SpaceSeparatedFormat() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The lambda changes a copy, which leaves the invariant culture as it was.
    static const platform::NumberFormatInfo info = [] {
        auto copy = platform::CultureInfo::Invariant().numberFormat;
        copy.groupSeparator = " ";
        copy.decimalSeparator = ".";
        return copy;
    }();
    return info;
}

const platform::CultureInfo& IntExtensions::GetCurrentCultureInfo(
    const platform::Localization& localization) {
    // The match below is an exact, case-sensitive comparison of names.
    const std::string language = platform::ToString(localization.DeviceLanguage());
    for (const auto& culture : platform::CultureInfo::All()) {
        if (culture.englishName == language) {
            return platform::CultureInfo::DefaultSpecificCulture(culture.twoLetterLanguage);
        }
    }
    return localization.CurrentCulture();
}

std::string IntExtensions::ToCronometer(int seconds, TIME_UNIT lowestTimeUnit, TIME_UNIT highestTimeUnit) {
    const auto& invariant = platform::CultureInfo::Invariant().numberFormat;
    // The limit of -1 turns counting off, so zero units are written too: 59 with highest HOUR
    // gives "0:00:59".
    return ProcessTime(seconds, -1, lowestTimeUnit, highestTimeUnit,
                       [&](std::string& text, int quantity, TIME_UNIT) {
                           if (text.empty()) {
                               text += NumberFormatting::Format(quantity, "#0", invariant);
                           } else {
                               text += ":" + NumberFormatting::Format(quantity, "00", invariant);
                           }
                           return true;
                       });
}

std::string IntExtensions::ToShortReadableTime(const platform::Localization& localization, int seconds,
                                               int maxTimeUnits, TIME_UNIT lowestTimeUnit,
                                               TIME_UNIT highestTimeUnit) {
    return ReadableTime(seconds, maxTimeUnits, lowestTimeUnit, highestTimeUnit,
                        [&](int quantity, TIME_UNIT unit) {
                            return std::to_string(quantity) +
                                   TimeExtensionsUtil::GetTimeUnitShortName(localization, quantity, unit);
                        });
}

std::string IntExtensions::ToLongReadableTime(const platform::Localization& localization, int seconds,
                                              int maxTimeUnits, TIME_UNIT lowestTimeUnit,
                                              TIME_UNIT highestTimeUnit) {
    return ReadableTime(seconds, maxTimeUnits, lowestTimeUnit, highestTimeUnit,
                        [&](int quantity, TIME_UNIT unit) {
                            return std::to_string(quantity) +
                                   TimeExtensionsUtil::GetTimeUnitLongName(localization, quantity, unit);
                        });
}

std::string IntExtensions::ProcessTime(int value, int maxTimeUnits, TIME_UNIT lowestTimeUnit,
                                       TIME_UNIT highestTimeUnit, const TimeCallback& callback) {
    // Clamping both ends keeps the loop inside the duration table; outside it GetTimeUnitDuration
    // returns 0, which would be a division by zero below. When lowest ends up above highest, the
    // loop does not run and the text is empty.
    const int lowest = std::max(static_cast<int>(lowestTimeUnit), static_cast<int>(TIME_UNIT::SECOND));
    const int highest = std::min(static_cast<int>(highestTimeUnit), static_cast<int>(TIME_UNIT::DAY));
    std::string text;
    int count = 0;
    for (int u = highest; u >= lowest; --u) {
        const auto unit = static_cast<TIME_UNIT>(u);
        const int duration = TimeExtensionsUtil::GetTimeUnitDuration(unit);
        const int quantity = value / duration;
        // The limit is tested only after a counted piece, so 0 and 1 both stop after the first.
        // Whatever remains is dropped, not rounded: 3725 with a limit of 2 ends at 1 hour 2
        // minutes.
        if (callback(text, quantity, unit)) {
            ++count;
            if (maxTimeUnits >= 0 && count >= maxTimeUnits) break;
        }
        // Leaves the remainder for the smaller units: 3725 less 1 * 3600 is 125, then 125 less 2 *
        // 60 is 5.
        value -= quantity * duration;
    }
    return text;
}

}  // namespace core
