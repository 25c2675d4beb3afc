/*
 * Keeps game time as one running total of game seconds and derives day, hour and minute from it.
 * Tick scales real time by a factor and AdvanceGameTime converts minutes; both go through Advance,
 * which remembers the old counters, recomputes them, switches scheduled elements, raises the event
 * and updates the shader value. SetGameTime only replaces the total, so its effects show at the
 * next Advance. The remaining functions do arithmetic on unified numbers, whose last two digits
 * are minutes up to 59, so plain addition or subtraction would go wrong at the hour.
 */
#include "modules/time/TimeService.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "data/server/ICallGeoIp.h"
#include "platform/rendering/ShaderGlobals.h"

namespace modules::time {

namespace {

// Rounds down where integer division rounds toward zero: -30 by 100 gives -1, not 0, so the
// remainder taken from it is not negative.
int FloorDiv(int value, int divisor) {
    return static_cast<int>(std::floor(static_cast<double>(value) / divisor));
}

// Pads to at least two digits but does not cut longer numbers, so 5 gives "05" and 120 gives
// "120".
std::string TwoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

}  // namespace

TimeService::TimeService(Ports ports) : ports_(std::move(ports)) {
    // Game seconds per real second: a game hour of 60 real seconds gives 3600 / 60 = 60. Reads the
    // settings through ports_, which must already be filled.
    realTimeToGameTimeFactor_ =
        static_cast<float>(SECONDS_IN_HOUR) / static_cast<float>(RealSecondsForGameHour());
}

int TimeService::RealSecondsForGameHour() const {
    const int seconds =
        ports_.settings ? ports_.settings->realSecondsForGameHour : Settings{}.realSecondsForGameHour;
    // A game hour of no real length would make the clock's factor infinite.
    return seconds > 0 ? seconds : Settings{}.realSecondsForGameHour;
}

int TimeService::RealTime() const { return ports_.serverTime ? ports_.serverTime->ServerTimeStamp() : 0; }

int TimeService::GameTime() const { return (minutes_ + hour_ * UNIFIED_HOUR) % UNIFIED_DAY; }

void TimeService::Tick(float deltaTime) {
    Advance(static_cast<double>(realTimeToGameTimeFactor_) * static_cast<double>(deltaTime));
}

void TimeService::Advance(double gameSeconds) {
    // The old counters must be saved before the refresh, which detects a change by comparing
    // against them.
    previousDay_ = day_;
    previousHour_ = hour_;
    previousMinutes_ = minutes_;
    daySecondsElapsed_ += gameSeconds;
    RefreshCounters();
    if (ports_.shaderGlobals) {
        // Whole game seconds into the day, so 06:00 gives 21600 / 86400 = 0.25. Written on every
        // call, even when the minute has not changed.
        const double daySeconds = std::floor(std::fmod(daySecondsElapsed_, SECONDS_IN_DAY));
        ports_.shaderGlobals->SetGlobalFloat(
            kCyclePosition, std::clamp(static_cast<float>(daySeconds / SECONDS_IN_DAY), 0.0f, 1.0f));
    }
}

void TimeService::RefreshCounters() {
    // Each unit is taken from what the larger one leaves: 90061 seconds give day 1 with 3661 left,
    // then hour 1 and minute 1, a game time of 101.
    const double s = daySecondsElapsed_;
    day_ = static_cast<int>(std::floor(s / SECONDS_IN_DAY));
    const double r = s - static_cast<double>(day_) * SECONDS_IN_DAY;
    hour_ = static_cast<int>(std::floor(r / SECONDS_IN_HOUR));
    minutes_ = static_cast<int>(std::floor((r - hour_ * SECONDS_IN_HOUR) / SECONDS_IN_MINUTE));
    // The flags test for difference, not for progress, so setting the clock back counts as a
    // change too.
    hasGameHourElapsed_ = hour_ != previousHour_;
    hasGameMinuteElapsed_ = minutes_ != previousMinutes_;
    hasGameDayElapsed_ = day_ != previousDay_;
    if (!hasGameDayElapsed_ && !hasGameHourElapsed_ && !hasGameMinuteElapsed_) return;
    // Elements switch before the event goes out, so the listener finds them already in their new
    // state.
    UpdateTimeScheduledElements();
    RaiseEvent();
}

void TimeService::RaiseEvent() {
    if (!ports_.listener) return;
    const int now = GameTime();
    if (hasGameDayElapsed_) {
        ports_.listener->OnGameDayElapsed(now);
    } else if (hasGameHourElapsed_) {
        ports_.listener->OnGameHourElapsed(now);
    } else {
        // Reached only when the minute alone changed, since RefreshCounters returns early if
        // nothing did.
        ports_.listener->OnGameMinuteElapsed(now);
    }
}

// Only the time just reached is tested: a jump from 700 to 1300 passes a window of 800 to 1200
// without starting it.
void TimeService::UpdateTimeScheduledElements() {
    const int t = GameTime();
    // From the back, by index: a callback may register elements (appended past the ones this pass visits,
    // so they wait for the next) or unregister them (emptied in place until the pass ends, so no index
    // moves).
    updatingScheduled_ = true;
    for (auto i = timeScheduledElements_.size(); i-- > 0;) {
        const auto element = timeScheduledElements_[i].Get();
        if (!element) continue;
        const auto& windows = element->Schedule();
        // With a window of 800 to 1200 an element is on from 801 to 1159; a window whose finish is
        // not after its start matches no time.
        const bool inside = std::ranges::any_of(
            windows, [t](const TimeSchedule& w) { return w.startTime < t && t < w.finishTime; });
        // The element's own state decides whether to call it, so one already in the right state is
        // left alone.
        if (inside && !element->IsOnSchedule()) {
            element->OnTimeScheduleStart(t);
        } else if (!inside && element->IsOnSchedule()) {
            element->OnTimeScheduleFinish(t);
        }
    }
    updatingScheduled_ = false;
    // Removes the entries emptied by Unregister during the pass along with those whose object is
    // gone.
    std::erase_if(timeScheduledElements_, [](const auto& element) { return !element.Get(); });
}

void TimeService::SetGameTime(int unifiedTime) {
    int hour = 0;
    int minute = 0;
    ConvertFromUnifiedTime(unifiedTime, hour, minute);
    // Replaces the whole total, so days counted so far are dropped; 1330 gives 13 × 3600 + 30 × 60
    // = 48600 seconds.
    daySecondsElapsed_ =
        static_cast<double>(hour) * SECONDS_IN_HOUR + static_cast<double>(minute) * SECONDS_IN_MINUTE;
}

void TimeService::AdvanceGameTime(int gameMinutes) {
    // In game seconds: a round trip through single-precision real seconds falls short of the minute at
    // some hour lengths (7, 11 and 13 real seconds among them).
    Advance(static_cast<double>(gameMinutes) * SECONDS_IN_MINUTE);
}

// Picks the 12-hour form only when the settings list the player's country code; without settings
// it is the 24-hour form. 1305 reads "01:05 PM" or "13:05".
std::string TimeService::ToReadableGameTime(int gameTime) const {
    std::string country;
    if (const auto geoIp = ports_.geoIp.Get()) country = geoIp->geoData().geoplugin_countryCode.value_or("");
    const auto* settings = ports_.settings.get();
    const bool ampm = settings && std::ranges::find(settings->countryCodesWithAMPMFormat, country) !=
                                      settings->countryCodesWithAMPMFormat.end();
    return ampm ? ToReadableAMPMFormat(gameTime) : ToReadable24HoursFormat(gameTime);
}

void TimeService::Register(const platform::Ref<Secondary::ITimeScheduled>& timeScheduled) {
    // A second registration is ignored, so one pass does not visit an element twice.
    if (std::ranges::find(timeScheduledElements_, timeScheduled) != timeScheduledElements_.end()) return;
    timeScheduledElements_.push_back(timeScheduled);
}

void TimeService::Unregister(const platform::Ref<Secondary::ITimeScheduled>& timeScheduled) {
    if (updatingScheduled_) {
        std::ranges::replace(timeScheduledElements_, timeScheduled,
                             platform::Ref<Secondary::ITimeScheduled>{});
    } else {
        std::erase(timeScheduledElements_, timeScheduled);
    }
}

// With a game hour of 60 real seconds, 90 real seconds are 5400 game seconds, 1 hour 30, written
// 130. Part minutes are dropped and each full day adds 2400.
int TimeService::ConvertFromRealDurationToUnifiedDuration(float realDurationInSeconds) const {
    double g = static_cast<double>(realTimeToGameTimeFactor_) * static_cast<double>(realDurationInSeconds);
    const double days = std::floor(g / SECONDS_IN_DAY);
    g -= days * SECONDS_IN_DAY;
    const double hours = std::floor(g / SECONDS_IN_HOUR);
    const double minutes = std::floor((g - hours * SECONDS_IN_HOUR) / SECONDS_IN_MINUTE);
    return static_cast<int>(days * UNIFIED_DAY + hours * UNIFIED_HOUR + minutes);
}

// The reverse conversion, working from the hour length: 130 at 60 real seconds an hour gives 30 /
// 60 × 60 + 60 = 90.
float TimeService::ConvertUnifiedDurationToRealSeconds(int unifiedDuration) const {
    int hours = 0;
    int minutes = 0;
    ConvertFromUnifiedDurationToSeparateUnits(unifiedDuration, hours, minutes);
    const auto r = static_cast<float>(RealSecondsForGameHour());
    return static_cast<float>(minutes) / MINUTES_IN_HOUR * r + r * static_cast<float>(hours);
}

void TimeService::ConvertFromRealDurationToSeparateUnits(float realDurationInSeconds, int& days, int& hours,
                                                         int& minutes) const {
    // Splits the unified result, so part minutes are already gone: 2530 becomes 1 day, 1 hour, 30
    // minutes.
    const int u = ConvertFromRealDurationToUnifiedDuration(realDurationInSeconds);
    days = FloorDiv(u, UNIFIED_DAY);
    hours = (u - days * UNIFIED_DAY) / UNIFIED_HOUR;
    minutes = u - hours * UNIFIED_HOUR - days * UNIFIED_DAY;
}

// Wraps at midnight, so 24 and 15 give 15; ConvertToUnifiedDuration does not, and gives 2415.
int TimeService::ConvertToUnifiedTime(int hour, int minute) {
    return (minute + hour * UNIFIED_HOUR) % UNIFIED_DAY;
}

int TimeService::ConvertToUnifiedDuration(int hour, int minute) { return minute + hour * UNIFIED_HOUR; }

void TimeService::ConvertFromUnifiedTime(int singleTime, int& hour, int& minute) {
    hour = FloorDiv(singleTime, UNIFIED_HOUR);
    minute = singleTime - UNIFIED_HOUR * hour;
}

void TimeService::ConvertFromUnifiedDurationToSeparateUnits(int unifiedDuration, int& hours, int& minutes) {
    ConvertFromUnifiedTime(unifiedDuration, hours, minutes);
}

// From 2230 to 115 the end becomes 2515, so m is 3 × 60 - 15 = 165 minutes; two whole hours add 2
// × 40, giving 245, or 2 hours 45. Equal times give 0, not a full day.
int TimeService::CalculateDuration(int fromUnifiedTime, int toUnifiedTime) {
    if (toUnifiedTime < fromUnifiedTime) toUnifiedTime += UNIFIED_DAY;
    int fromHour = 0;
    int fromMinute = 0;
    int toHour = 0;
    int toMinute = 0;
    ConvertFromUnifiedTime(fromUnifiedTime, fromHour, fromMinute);
    ConvertFromUnifiedTime(toUnifiedTime, toHour, toMinute);
    const int m = (toHour - fromHour) * MINUTES_IN_HOUR + (toMinute - fromMinute);
    // Every whole hour of minutes is written as 100 in unified digits.
    return m + (m / MINUTES_IN_HOUR) * (UNIFIED_HOUR - MINUTES_IN_HOUR);
}

int TimeService::AddDurationToDuration(int durationA, int durationB) {
    int hoursA = 0;
    int minutesA = 0;
    int hoursB = 0;
    int minutesB = 0;
    ConvertFromUnifiedTime(durationA, hoursA, minutesA);
    ConvertFromUnifiedTime(durationB, hoursB, minutesB);
    const int m = minutesA + minutesB;
    // Minutes past 59 carry into the hours: 150 + 30 has 80 minutes, which makes 220.
    return (hoursA + hoursB + FloorDiv(m, MINUTES_IN_HOUR)) * UNIFIED_HOUR + m % MINUTES_IN_HOUR;
}

int TimeService::AddUnifiedDurationToTime(int unifiedTime, int unifiedDuration) {
    // 2330 plus 45 sums to 2415 and wraps to 15.
    return AddDurationToDuration(unifiedTime, unifiedDuration) % UNIFIED_DAY;
}

int TimeService::SubstractDurationToDuration(int durationA, int durationB) {
    if (durationB > durationA) return 0;
    int hoursA = 0;
    int minutesA = 0;
    int hoursB = 0;
    int minutesB = 0;
    ConvertFromUnifiedTime(durationA, hoursA, minutesA);
    ConvertFromUnifiedTime(durationB, hoursB, minutesB);
    int m = minutesA - minutesB;
    int h = hoursA - hoursB;
    // Borrows an hour when the minutes go negative: 300 - 130 starts as 2 hours and -30 minutes
    // and ends as 130.
    if (m < 0) {
        h -= static_cast<int>(std::ceil(static_cast<double>(-m) / MINUTES_IN_HOUR));
        m = (m + MINUTES_IN_HOUR) % MINUTES_IN_HOUR;
    }
    return h * UNIFIED_HOUR + m % MINUTES_IN_HOUR;
}

int TimeService::ConvertToDays(int seconds) { return seconds / SECONDS_IN_DAY; }

std::string TimeService::ToReadable24HoursFormat(int unifiedTime) {
    int hour = 0;
    int minutes = 0;
    ConvertFromUnifiedTime(unifiedTime, hour, minutes);
    return ToReadable24HoursFormat(hour, minutes);
}

std::string TimeService::ToReadable24HoursFormat(int hour, int minutes) {
    return TwoDigits(hour) + ":" + TwoDigits(minutes);
}

std::string TimeService::ToReadableAMPMFormat(int unifiedTime) {
    int hour = 0;
    int minutes = 0;
    ConvertFromUnifiedTime(unifiedTime, hour, minutes);
    return HourToAMPM(hour, minutes);
}

std::string TimeService::HourToAMPM(int hour, int minutes) {
    // Midnight and noon both show as 12 and differ only in the suffix: hour 0 is "12 AM", 12 is
    // "12 PM" and 13 is "01 PM".
    const int shown = hour == 0 ? 12 : hour > 12 ? hour - 12 : hour;
    std::string text = TwoDigits(shown);
    if (minutes != -1) text += ":" + TwoDigits(minutes);
    return text + (hour > 11 ? " PM" : " AM");
}

}  // namespace modules::time
