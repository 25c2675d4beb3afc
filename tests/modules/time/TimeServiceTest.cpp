/*
 * Checks TimeService, which turns real seconds into game time, reports the passing of minutes,
 * hours and days, and switches scheduled elements on and off. Game time is written as hours times
 * 100 plus minutes, and larger values carry whole days in steps of 2400. The Clock helper builds a
 * service with a recording listener, a fixed country reply and shader globals. Time changes by
 * Tick, by AdvanceGameTime, or by SetGameTime followed by a tick. After each change the tests read
 * the events, the clock's parts or the elements' own records.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/server/ICallGeoIp.h"
#include "modules/time/TimeService.h"
#include "platform/objects/Object.h"
#include "platform/rendering/ShaderGlobals.h"

namespace modules::time {
namespace {

struct RecordingListener : Secondary::ITimeEventsListener {
    void OnGameMinuteElapsed(int t) override { heard.push_back("minute " + std::to_string(t)); }
    void OnGameHourElapsed(int t) override { heard.push_back("hour " + std::to_string(t)); }
    void OnGameDayElapsed(int t) override { heard.push_back("day " + std::to_string(t)); }
    std::vector<std::string> heard;
};

// Answers from `reply` at once. Localize runs neither callback, so a test sets the country by
// writing to `reply`.
struct FixedGeoIp : data::server::ICallGeoIp {
    [[nodiscard]] const data::server::GeoIpResult& geoData() const override { return reply; }
    void Localize(OnOk, OnFail) override {}
    data::server::GeoIpResult reply;
};

// A scene element whose object can be destroyed while its memory is still held.
struct Lamp : platform::Object, Secondary::ITimeScheduled {
    explicit Lamp(std::vector<TimeSchedule> windows) : windows(std::move(windows)) {}
    [[nodiscard]] const std::vector<TimeSchedule>& Schedule() const override { return windows; }
    [[nodiscard]] bool IsOnSchedule() const override { return on; }
    void Initialize() override {}
    void Dispose() override {}
    // State and record are updated before `onStart` runs, so the hook sees an element that is
    // already on. The hook runs inside the clock's own round of calls, which lets a test change
    // the registrations in the middle of it.
    void OnTimeScheduleStart(int t) override {
        on = true;
        heard.push_back("on " + std::to_string(t));
        if (onStart) onStart();
    }
    void OnTimeScheduleFinish(int t) override {
        on = false;
        heard.push_back("off " + std::to_string(t));
    }
    // Marks the object as destroyed while the shared pointers to it stay valid, so holding the
    // memory does not prove that the element may still be called.
    void Destroy() { MarkDestroyed(); }

    std::vector<TimeSchedule> windows;
    bool on = false;
    std::vector<std::string> heard;
    std::function<void()> onStart;
};

// `service` is declared last because its initialiser uses the three members before it; members are
// built in declaration order, whatever the constructor looks like. Default settings give 15 real
// seconds per game hour.
struct Clock {
    explicit Clock(TimeService::Settings settings = {})
        : service({std::make_shared<const TimeService::Settings>(std::move(settings)), nullptr, listener,
                   platform::Ref<data::server::ICallGeoIp>(geoIp), shaders}) {}

    // Puts the clock on `unifiedTime` and forgets the events of getting there.
    void StandOn(int unifiedTime) {
        service.SetGameTime(unifiedTime);
        service.Tick(0);
        // Only the listener is cleared; what a Lamp has heard adds up over several calls.
        listener->heard.clear();
    }

    std::shared_ptr<RecordingListener> listener = std::make_shared<RecordingListener>();
    std::shared_ptr<FixedGeoIp> geoIp = std::make_shared<FixedGeoIp>();
    std::shared_ptr<platform::rendering::ShaderGlobals> shaders =
        std::make_shared<platform::rendering::ShaderGlobals>();
    TimeService service;
};

using Events = std::vector<std::string>;

TEST(TimeServiceTest, FifteenRealSecondsOfTicksRaiseOneHourEventAndAMinuteEventForEveryOtherMinute) {
    Clock clock;
    // A quarter second is 0.25 * 240 = 60 game seconds, so each tick is one game minute and 60
    // ticks are one hour. The value is exact in binary, so no rounding builds up.
    for (int i = 0; i < 60; ++i) clock.service.Tick(0.25f);
    const auto& heard = clock.listener->heard;
    ASSERT_EQ(heard.size(), 60u);
    EXPECT_EQ(heard.front(), "minute 1");
    EXPECT_EQ(heard[58], "minute 59");
    // The 60th tick reports the hour alone, with no "minute 100" beside it.
    EXPECT_EQ(heard.back(), "hour 100");
    EXPECT_EQ(clock.service.GameTime(), 100);
}

TEST(TimeServiceTest, ATickRaisesOneEventForTheLargestUnitThatChanged) {
    struct Row {
        int start;
        int advanceMinutes;
        Events expected;
        int day, hour, minutes;
    };
    // The number in an event is the new time of day. From 2359 one minute leads to 0 on day 1,
    // reported as a day. Two days and five minutes cross midnight twice but still give a single
    // event, with 1035 as its time.
    for (const Row& row : {
             Row{2359, 1, {"day 0"}, 1, 0, 0},
             Row{1030, 90, {"hour 1200"}, 0, 12, 0},
             Row{1030, 1, {"minute 1031"}, 0, 10, 31},
             Row{1030, 0, {}, 0, 10, 30},
             Row{1030, 2 * 24 * 60 + 5, {"day 1035"}, 2, 10, 35},
         }) {
        Clock clock;
        clock.StandOn(row.start);
        // No Tick follows, so the advance itself must raise the events.
        clock.service.AdvanceGameTime(row.advanceMinutes);
        EXPECT_EQ(clock.listener->heard, row.expected) << row.start << " + " << row.advanceMinutes;
        EXPECT_EQ(clock.service.Day(), row.day) << row.start << " + " << row.advanceMinutes;
        EXPECT_EQ(clock.service.Hour(), row.hour) << row.start << " + " << row.advanceMinutes;
        EXPECT_EQ(clock.service.Minutes(), row.minutes) << row.start << " + " << row.advanceMinutes;
    }
}

TEST(TimeServiceTest, AdvanceGameTimeMovesTheClockByExactlyTheMinutesAtAnyHourLength) {
    struct Row {
        int advanceMinutes;
        int gameTime;
    };
    // At 7, 11 or 13 seconds per hour a game minute is no round number of real seconds, so
    // converting there and back could land a minute off. 15 is the even case for comparison.
    for (const int secondsPerHour : {7, 11, 13, 15}) {
        TimeService::Settings settings;
        settings.realSecondsForGameHour = secondsPerHour;
        // 90 minutes from 1030 give 1200, and a full day comes back to 1030.
        for (const Row& row :
             {Row{1, 1031}, Row{2, 1032}, Row{90, 1200}, Row{25, 1055}, Row{24 * 60, 1030}}) {
            Clock clock(settings);
            clock.StandOn(1030);
            clock.service.AdvanceGameTime(row.advanceMinutes);
            EXPECT_EQ(clock.service.GameTime(), row.gameTime)
                << secondsPerHour << " s per hour, +" << row.advanceMinutes;
        }
    }
}

TEST(TimeServiceTest, SetGameTimeCarriesOverflowAndShowsAtTheNextTick) {
    struct Row {
        int unifiedTime;
        int day, hour, minutes;
    };
    // Hours and minutes both carry: 2530 is 25 hours 30, so day 1 at 1:30, and 1275 is 12 hours
    // 75, so 13:15 on day 0.
    for (const Row& row : {Row{2530, 1, 1, 30}, Row{1275, 0, 13, 15}, Row{0, 0, 0, 0}}) {
        Clock clock;
        clock.StandOn(800);
        clock.service.SetGameTime(row.unifiedTime);
        EXPECT_EQ(clock.service.GameTime(), 800) << row.unifiedTime;  // not before the tick
        clock.service.Tick(0);
        EXPECT_EQ(clock.service.Day(), row.day) << row.unifiedTime;
        EXPECT_EQ(clock.service.Hour(), row.hour) << row.unifiedTime;
        EXPECT_EQ(clock.service.Minutes(), row.minutes) << row.unifiedTime;
    }
    // A clock that stood on a later day goes back to day 0 with a day event.
    Clock clock;
    // 3 * 2400 + 1000 is day 3 at ten o'clock. Going back to 1000 leaves hour and minute
    // unchanged, so the day is the only difference that can raise the event.
    clock.StandOn(3 * 2400 + 1000);
    clock.service.SetGameTime(1000);
    clock.service.Tick(0);
    EXPECT_EQ(clock.listener->heard, Events{"day 1000"});
}

TEST(TimeServiceTest, FrameStepsStayExactAfterHundredsOfDaysOfPlay) {
    Clock clock;
    clock.StandOn(800 * 2400);  // day 800: past the point where single precision drops 4-second steps
    // One frame is 240 / 60 = 4 game seconds, so 15 frames make one minute and 900 frames one
    // hour. Day 800 begins at 69,120,000 game seconds, where neighbouring float values are 8 apart
    // and a step of 4 can vanish.
    for (int frame = 0; frame < 15; ++frame) clock.service.Tick(1.0f / 60.0f);
    EXPECT_EQ(clock.listener->heard, Events{"minute 1"});
    for (int frame = 15; frame < 900; ++frame) clock.service.Tick(1.0f / 60.0f);
    EXPECT_EQ(clock.service.GameTime(), 100);
    EXPECT_EQ(clock.service.Day(), 800);
}

TEST(TimeServiceTest, CyclePositionIsTheWholeSecondFractionOfTheDayWrittenEveryTick) {
    Clock clock;
    // Day 2 at 18:00: 64,800 of 86,400 seconds is 0.75. The day number must not enter the
    // fraction.
    clock.StandOn(2 * 2400 + 1800);
    EXPECT_FLOAT_EQ(clock.shaders->GetGlobalFloat("_CyclePosition"), 0.75f);
    // An impossible value, so that reading 0.75 afterwards proves that the tick wrote it again.
    clock.shaders->SetGlobalFloat("_CyclePosition", -1);
    clock.service.Tick(0.001f);  // no unit changes
    EXPECT_FLOAT_EQ(clock.shaders->GetGlobalFloat("_CyclePosition"), 0.75f);
    clock.service.Tick(0.003f);  // 0.96 game seconds in all: still the same whole second
    EXPECT_FLOAT_EQ(clock.shaders->GetGlobalFloat("_CyclePosition"), 0.75f);
}

TEST(TimeServiceTest, TimeTextsFollowTheCountryOfTheGeoIpReply) {
    // Hour 0 and hour 12 are both written as 12, and later hours drop by 12, so 13 becomes 01.
    EXPECT_EQ(TimeService::ToReadableAMPMFormat(0), "12:00 AM");
    EXPECT_EQ(TimeService::ToReadableAMPMFormat(1230), "12:30 PM");
    EXPECT_EQ(TimeService::ToReadableAMPMFormat(1315), "01:15 PM");
    EXPECT_EQ(TimeService::ToReadableAMPMFormat(905), "09:05 AM");
    EXPECT_EQ(TimeService::ToReadable24HoursFormat(905), "09:05");
    // With -1 for the minutes the text holds the hour alone.
    EXPECT_EQ(TimeService::HourToAMPM(21, -1), "09 PM");

    struct Row {
        std::optional<std::string> country;
        bool hasGeoIp;
        std::vector<std::string> ampmCountries;
        std::string expected;
    };
    // Without a reply source the text uses 24 hours, even when "US" is listed.
    for (const Row& row : {
             Row{"US", true, {"US", "CA"}, "01:15 PM"},
             Row{"ES", true, {"US", "CA"}, "13:15"},
             Row{std::nullopt, true, {"US"}, "13:15"},
             Row{std::nullopt, true, {""}, "01:15 PM"},  // an absent code is the empty one
             Row{"US", false, {"US"}, "13:15"},
         }) {
        TimeService::Settings settings;
        settings.countryCodesWithAMPMFormat = row.ampmCountries;
        Clock clock(settings);
        clock.geoIp->reply.geoplugin_countryCode = row.country;
        // Frees the source after the service was built, so the service's Ref has to cope with an
        // object that is gone.
        if (!row.hasGeoIp) clock.geoIp.reset();
        EXPECT_EQ(clock.service.ToReadableGameTime(1315), row.expected) << row.country.value_or("none");
    }
}

TEST(TimeServiceTest, UnifiedArithmetic) {
    struct Row {
        const char* what;
        int result;
        int expected;
    };
    // Times wrap at 2400 and durations do not: 2350 plus 20 is 10 as a time but 2410 as a
    // duration, and 25 hours 30 is 130 or 2530.
    for (const Row& row : {
             // Minutes carry at 60. From 2330 to 15 is 30 minutes before midnight and 15 after it,
             // so 45. Taking 50 minutes from 215 leaves 135 - 50 = 85 minutes, written 125. A
             // subtraction that would go below zero gives 0, and 172799 seconds, one short of two
             // days, count as 1 day.
             Row{"CalculateDuration(2330, 15)", TimeService::CalculateDuration(2330, 15), 45},
             Row{"CalculateDuration(800, 1730)", TimeService::CalculateDuration(800, 1730), 930},
             Row{"CalculateDuration(1730, 1730)", TimeService::CalculateDuration(1730, 1730), 0},
             Row{"AddUnifiedDurationToTime(2350, 20)", TimeService::AddUnifiedDurationToTime(2350, 20), 10},
             Row{"AddUnifiedDurationToTime(1045, 230)", TimeService::AddUnifiedDurationToTime(1045, 230),
                 1315},
             Row{"AddDurationToDuration(2350, 20)", TimeService::AddDurationToDuration(2350, 20), 2410},
             Row{"SubstractDurationToDuration(100, 30)", TimeService::SubstractDurationToDuration(100, 30),
                 30},
             Row{"SubstractDurationToDuration(30, 100)", TimeService::SubstractDurationToDuration(30, 100),
                 0},
             Row{"SubstractDurationToDuration(215, 50)", TimeService::SubstractDurationToDuration(215, 50),
                 125},
             Row{"ConvertToUnifiedTime(25, 30)", TimeService::ConvertToUnifiedTime(25, 30), 130},
             Row{"ConvertToUnifiedDuration(25, 30)", TimeService::ConvertToUnifiedDuration(25, 30), 2530},
             Row{"ConvertToDays(172799)", TimeService::ConvertToDays(172799), 1},
         }) {
        EXPECT_EQ(row.result, row.expected) << row.what;
    }
}

TEST(TimeServiceTest, RealAndUnifiedDurationsConvertAtTheConfiguredHourLength) {
    Clock clock;
    // 3600 game seconds in 15 real ones make the factor 240. So 90 real seconds are 21,600 game
    // seconds, which is six hours or 600. One real hour gives 240 game hours, written 24000
    // without turning them into days.
    EXPECT_FLOAT_EQ(clock.service.realTimeToGameTimeFactor(), 240.0f);
    EXPECT_EQ(clock.service.ConvertFromRealDurationToUnifiedDuration(90), 600);
    EXPECT_EQ(clock.service.ConvertFromRealDurationToUnifiedDuration(3600), 24000);
    EXPECT_EQ(clock.service.ConvertFromRealDurationToUnifiedDuration(0.25f), 1);
    // 130 is 90 minutes, or 5400 game seconds, and 5400 / 240 is 22.5.
    EXPECT_FLOAT_EQ(clock.service.ConvertUnifiedDurationToRealSeconds(130), 22.5f);
    EXPECT_FLOAT_EQ(clock.service.ConvertUnifiedDurationToRealSeconds(2400), 360.0f);
    // Starting at -1 makes an output that is never written show up in the comparison.
    int days = -1, hours = -1, minutes = -1;
    // 3693.75 * 240 is 886,500 game seconds: 10 days take 864,000, and the 22,500 left are 6 hours
    // 15.
    clock.service.ConvertFromRealDurationToSeparateUnits(3690 + 3.75f, days, hours, minutes);
    EXPECT_EQ((std::vector<int>{days, hours, minutes}), (std::vector<int>{10, 6, 15}));

    TimeService::Settings slower;
    slower.realSecondsForGameHour = 30;
    Clock slow(slower);
    // Twice the hour length halves the factor to 120, so the same 90 seconds give three hours.
    EXPECT_EQ(slow.service.ConvertFromRealDurationToUnifiedDuration(90), 300);
    EXPECT_FLOAT_EQ(slow.service.ConvertUnifiedDurationToRealSeconds(130), 45.0f);
}

TEST(TimeServiceTest, ScheduledElementsSwitchInsideStrictWindows) {
    Clock clock;
    auto evening = std::make_shared<Lamp>(std::vector<TimeSchedule>{{1800, 2200}});
    // The start is larger than the end. No time lies after 1800 and before 600 in plain numbers,
    // so this window never opens and does not wrap past midnight.
    auto overnight = std::make_shared<Lamp>(std::vector<TimeSchedule>{{1800, 600}});
    clock.service.Register(evening);
    clock.service.Register(evening);  // once only
    clock.service.Register(overnight);
    clock.StandOn(1800);
    for (const int minutes : {1, 60, 179, 300})
        clock.service.AdvanceGameTime(minutes);  // 1801 1901 2200 0300
    // Both ends are excluded: standing on 1800 switched nothing, 1801 did, and 2200 is already
    // off. A single "on" also shows that registering twice had no effect.
    EXPECT_EQ(evening->heard, (Events{"on 1801", "off 2200"}));
    EXPECT_TRUE(overnight->heard.empty());

    clock.StandOn(2100);
    EXPECT_EQ(evening->heard.back(), "on 2100");
    // Unregistering an element that is on sends no "off", so "on 2100" stays its last entry even
    // once the clock is past the window.
    clock.service.Unregister(evening);
    clock.StandOn(2300);
    EXPECT_EQ(evening->heard.back(), "on 2100");
}

TEST(TimeServiceTest, AnElementThatUnregistersOthersLeavesTheRestSwitching) {
    Clock clock;
    std::vector<std::shared_ptr<Lamp>> lamps;
    for (int i = 0; i < 4; ++i)
        lamps.push_back(std::make_shared<Lamp>(std::vector<TimeSchedule>{{1000, 2000}}));
    for (const auto& lamp : lamps) clock.service.Register(lamp);
    // The last one, switched first, takes the first two off the clock.
    lamps[3]->onStart = [&] {
        clock.service.Unregister(lamps[0]);
        clock.service.Unregister(lamps[1]);
    };
    // During this tick the list shrinks by two while the clock is going through it. Lamp 2 must
    // still be reached, and lamps 0 and 1 must not be called any more.
    clock.StandOn(1200);
    clock.StandOn(2100);
    EXPECT_TRUE(lamps[0]->heard.empty());
    EXPECT_TRUE(lamps[1]->heard.empty());
    EXPECT_EQ(lamps[2]->heard, (Events{"on 1200", "off 2100"}));
    EXPECT_EQ(lamps[3]->heard, (Events{"on 1200", "off 2100"}));
}

TEST(TimeServiceTest, ADestroyedElementIsDroppedAndNeverCalled) {
    Clock clock;
    auto kept = std::make_shared<Lamp>(std::vector<TimeSchedule>{{1000, 2000}});
    auto destroyed = std::make_shared<Lamp>(std::vector<TimeSchedule>{{1000, 2000}});
    auto freed = std::make_shared<Lamp>(std::vector<TimeSchedule>{{1000, 2000}});
    clock.service.Register(kept);
    clock.service.Register(destroyed);
    clock.service.Register(freed);
    destroyed->Destroy();  // still held here, as a destroyed scene object is until the frame ends
    // Gives up the test's only pointer, so that the clock meets an element whose memory may be
    // gone, beside one that is merely marked as destroyed.
    freed.reset();
    clock.StandOn(1200);
    // The two dead elements must not keep the live one from being switched.
    EXPECT_EQ(kept->heard, Events{"on 1200"});
    EXPECT_TRUE(destroyed->heard.empty());
}

}  // namespace
}  // namespace modules::time
