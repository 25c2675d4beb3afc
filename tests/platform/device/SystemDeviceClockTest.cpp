/*
 * Checks the system clock's UTC offsets against a fixed POSIX zone rule, and the manual clock's
 * arithmetic with offsets set by hand. The zone is process-wide state, so the guard object has to
 * be built before any conversion, and it puts the former setting back when the test ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/device/ManualDeviceClock.h"
#include "platform/device/SystemDeviceClock.h"

namespace platform {
namespace {

// Puts the process in a time zone for the test's length.
class ScopedTimeZone {
  public:
    explicit ScopedTimeZone(const char* zone) {
        // Copied into a string because the setenv below may invalidate the pointer that getenv
        // returned.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~ScopedTimeZone() {
        if (previous_)
            setenv("TZ", previous_->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

  private:
    std::optional<std::string> previous_;
};

}  // namespace

TEST(SystemDeviceClock, OffsetAtAnInstantFollowsDaylightSavingThere) {
    const ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");  // +1, +2 in summer
    const SystemDeviceClock clock;
    EXPECT_EQ(clock.LocalUtcOffsetAt(DateTime(2024, 1, 15, 12, 0)), TimeSpan::FromHours(1));
    EXPECT_EQ(clock.LocalUtcOffsetAt(DateTime(2024, 7, 15, 12, 0)), TimeSpan::FromHours(2));
    // The change on 31 March 2024 at 01:00 UTC.
    EXPECT_EQ(clock.ToLocalTime(DateTime(2024, 3, 31, 0, 59)), DateTime(2024, 3, 31, 1, 59));
    // One minute of UTC later the local reading jumps from 01:59 to 03:00, as the offset goes from
    // +1 to +2.
    EXPECT_EQ(clock.ToLocalTime(DateTime(2024, 3, 31, 1, 0)), DateTime(2024, 3, 31, 3, 0));
}

TEST(ManualDeviceClock, MovingToAnotherZoneKeepsUtcAndChangesTheLocalReading) {
    ManualDeviceClock clock;
    clock.SetLocalUtcOffset(TimeSpan::FromHours(-5));
    clock.SetLocalNow(DateTime(2024, 3, 10, 22, 30));
    // 22:30 at offset -5 is 03:30 UTC on the next day; at +9.5 the same instant then reads 13:00.
    EXPECT_EQ(clock.UtcNow(), DateTime(2024, 3, 11, 3, 30));
    clock.SetLocalUtcOffset(TimeSpan::FromHours(9.5));
    EXPECT_EQ(clock.LocalNow(), DateTime(2024, 3, 11, 13, 0));
    clock.Advance(TimeSpan::FromHours(11));
    EXPECT_EQ(clock.LocalNow(), DateTime(2024, 3, 12, 0, 0));
}

}  // namespace platform
