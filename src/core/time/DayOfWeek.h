/*
 * Numbers the weekdays from Sunday, so StartOfWeek can subtract them as ints.
 */
#pragma once

namespace core {

enum class DayOfWeek {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6
};

}  // namespace core
