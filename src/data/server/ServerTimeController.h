#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "core/collections/ITimeProvider.h"
#include "core/messaging/IMessageBusEvent.h"
#include "core/messaging/IMessageBusGlobalSubscriber.h"
#include "data/server/IDeviceClock.h"
#include "platform/di/Lifecycle.h"
#include "platform/values/DateTime.h"

namespace data::server {

// The single source of "now" that the device clock cannot move on its own: the server's Unix time from
// the last login reply plus the whole seconds the device's UTC clock has moved since. Also raises
// SecondElapsedEvent on the bus about once per second of frame time, paused gameplay or not.
class ServerTimeController : public platform::ITickable, public core::collections::ITimeProvider {
  public:
    struct SecondElapsedEvent : core::messaging::IMessageBusEvent {
        explicit SecondElapsedEvent(int time) : Time(time) {}
        int Time;  // server time, Unix seconds, when it was raised
    };

    // Seconds since the previous frame: the engine's scaled frame delta (the server installer gives it
    // that), the clock that task polling and timed waits also run on.
    using FrameTimeSource = std::function<float()>;

    ServerTimeController(std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus,
                         std::shared_ptr<IDeviceClock> deviceClock, FrameTimeSource frameTime);

    [[nodiscard]] int ServerReferenceTime() const { return serverReferenceTime_; }
    // Records the server time together with the device's UTC time of this moment.
    void SetServerReferenceTime(int value);

    // Whole seconds the device clock moved since the reference was set.
    [[nodiscard]] int GetDelta() const;
    [[nodiscard]] int GetServerTimestamp() const;
    [[nodiscard]] int Time() const override { return GetServerTimestamp(); }
    [[nodiscard]] platform::DateTime GetServerTime() const;
    // The hours part of the device's UTC offset, truncated toward zero (+5:45 gives 5, -9:30 gives -9).
    [[nodiscard]] int GetHoursDifferenceWithServer() const;

    // Publishes the event when a second has gathered, and only then skips adding this frame's time, so
    // a long frame yields one event per following frame instead of a burst.
    void Tick() override;

  private:
    // The device's UTC time in whole Unix seconds, truncated toward zero.
    [[nodiscard]] int DeviceUtcSeconds() const;

    std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus_;
    std::shared_ptr<IDeviceClock> deviceClock_;
    FrameTimeSource frameTime_;
    int serverReferenceTime_ = 0;
    int localTimeWhenReferenceSetted_ = 0;
    float timeElapsed_ = 0.0f;
};

}  // namespace data::server
