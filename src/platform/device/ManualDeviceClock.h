#pragma once

#include "platform/device/IDeviceClock.h"

namespace platform {

// A device clock that reads what it is told: a UTC time that moves only when set or advanced, in a time
// zone with one fixed offset. Lets quiet hours, reminders and day changes be checked in any zone.
class ManualDeviceClock : public IDeviceClock {
  public:
    ManualDeviceClock() = default;
    ManualDeviceClock(DateTime utcNow, TimeSpan localUtcOffset) : utcNow_(utcNow), offset_(localUtcOffset) {}

    [[nodiscard]] DateTime UtcNow() const override { return utcNow_; }
    [[nodiscard]] TimeSpan LocalUtcOffset() const override { return offset_; }

    void SetUtcNow(DateTime utcNow) { utcNow_ = utcNow; }
    // Sets the UTC time so that the local reading is `localNow` under the current offset.
    void SetLocalNow(DateTime localNow) { utcNow_ = localNow - offset_; }
    void Advance(TimeSpan span) { utcNow_ = utcNow_ + span; }
    // Moves the device to another zone; UTC now stays, the local reading changes.
    void SetLocalUtcOffset(TimeSpan offset) { offset_ = offset; }

  private:
    DateTime utcNow_ = DateTime::UnixEpoch();
    TimeSpan offset_;
};

}  // namespace platform
