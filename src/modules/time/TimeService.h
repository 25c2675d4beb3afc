#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/time/Primary/ITimeService.h"
#include "modules/time/Secondary/IServerTimeService.h"
#include "modules/time/Secondary/ITimeEventsListener.h"
#include "modules/time/TimeServiceSettings.h"

namespace data::server {
class ICallGeoIp;
}
namespace platform::rendering {
class ShaderGlobals;
}

namespace modules::time {

// The game's day clock. It advances only when ticked, raises at most one listener event per tick (for the
// largest unit that changed), switches the registered time-scheduled elements and writes the fraction of
// the day to the shader value "_CyclePosition". Missing ports are skipped.
class TimeService : public Primary::ITimeService {
  public:
    using Settings = TimeServiceSettings;

    static constexpr int UNIFIED_MINUTE = 1;
    static constexpr int UNIFIED_HOUR = 100;
    static constexpr int UNIFIED_DAY = 2400;
    static constexpr int SECONDS_IN_DAY = 86400;
    static constexpr int SECONDS_IN_HOUR = 3600;
    static constexpr int SECONDS_IN_MINUTE = 60;
    static constexpr int MINUTES_IN_HOUR = 60;
    static constexpr const char* kCyclePosition = "_CyclePosition";

    struct Ports {
        std::shared_ptr<const Settings> settings;
        std::shared_ptr<Secondary::IServerTimeService> serverTime;
        std::shared_ptr<Secondary::ITimeEventsListener> listener;
        platform::Ref<data::server::ICallGeoIp> geoIp;
        std::shared_ptr<platform::rendering::ShaderGlobals> shaderGlobals;
    };

    explicit TimeService(Ports ports);

    [[nodiscard]] int RealTime() const override;
    [[nodiscard]] int GameTime() const override;
    void Tick(float deltaTime) override;
    void SetGameTime(int unifiedTime) override;
    void AdvanceGameTime(int gameMinutes) override;
    [[nodiscard]] std::string ToReadableGameTime(int gameTime) const override;
    void Register(const platform::Ref<Secondary::ITimeScheduled>& timeScheduled) override;
    void Unregister(const platform::Ref<Secondary::ITimeScheduled>& timeScheduled) override;
    [[nodiscard]] int ConvertFromRealDurationToUnifiedDuration(float realDurationInSeconds) const override;
    [[nodiscard]] float ConvertUnifiedDurationToRealSeconds(int unifiedDuration) const override;
    void ConvertFromRealDurationToSeparateUnits(float realDurationInSeconds, int& days, int& hours,
                                                int& minutes) const;

    [[nodiscard]] int Day() const { return day_; }
    [[nodiscard]] int Hour() const { return hour_; }
    [[nodiscard]] int Minutes() const { return minutes_; }
    [[nodiscard]] bool HasGameDayElapsed() const { return hasGameDayElapsed_; }
    [[nodiscard]] bool HasGameHourElapsed() const { return hasGameHourElapsed_; }
    [[nodiscard]] bool HasGameMinuteElapsed() const { return hasGameMinuteElapsed_; }
    [[nodiscard]] float realTimeToGameTimeFactor() const { return realTimeToGameTimeFactor_; }

    // --- unified-time arithmetic ---
    [[nodiscard]] static int ConvertToUnifiedTime(int hour, int minute);
    [[nodiscard]] static int ConvertToUnifiedDuration(int hour, int minute);
    static void ConvertFromUnifiedTime(int singleTime, int& hour, int& minute);
    static void ConvertFromUnifiedDurationToSeparateUnits(int unifiedDuration, int& hours, int& minutes);
    // Crosses midnight when `to` is earlier than `from`.
    [[nodiscard]] static int CalculateDuration(int fromUnifiedTime, int toUnifiedTime);
    // Wraps at midnight.
    [[nodiscard]] static int AddUnifiedDurationToTime(int unifiedTime, int unifiedDuration);
    [[nodiscard]] static int AddDurationToDuration(int durationA, int durationB);
    // 0 when B is longer than A.
    [[nodiscard]] static int SubstractDurationToDuration(int durationA, int durationB);
    [[nodiscard]] static int ConvertToDays(int seconds);
    [[nodiscard]] static std::string ToReadable24HoursFormat(int unifiedTime);
    [[nodiscard]] static std::string ToReadable24HoursFormat(int hour, int minutes);
    [[nodiscard]] static std::string ToReadableAMPMFormat(int unifiedTime);
    // Minutes -1 leaves them out ("09 PM").
    [[nodiscard]] static std::string HourToAMPM(int hour, int minutes);

  private:
    // One tick's worth of game seconds: the counters, the scheduled elements, one event, the shader value.
    void Advance(double gameSeconds);
    void RefreshCounters();
    void UpdateTimeScheduledElements();
    void RaiseEvent();
    [[nodiscard]] int RealSecondsForGameHour() const;

    Ports ports_;
    float realTimeToGameTimeFactor_ = 0;
    // Double precision: a frame's step of a few game seconds stays exact after years of play.
    double daySecondsElapsed_ = 0;
    int day_ = 0;
    int hour_ = 0;
    int minutes_ = 0;
    int previousDay_ = 0;
    int previousHour_ = 0;
    int previousMinutes_ = 0;
    bool hasGameDayElapsed_ = false;
    bool hasGameHourElapsed_ = false;
    bool hasGameMinuteElapsed_ = false;
    std::vector<platform::Ref<Secondary::ITimeScheduled>> timeScheduledElements_;
    bool updatingScheduled_ = false;  // a pass over the elements is running: Unregister empties in place
};

}  // namespace modules::time
