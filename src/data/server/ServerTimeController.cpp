/*
 * Derives server time from a reference pair, the server's time and the device's time at the same
 * moment, and raises a bus event as frame time adds up to seconds.
 */
#include "data/server/ServerTimeController.h"

#include <utility>

#include "core/time/DateTimeExtensions.h"

namespace data::server {

ServerTimeController::ServerTimeController(
    std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus,
    std::shared_ptr<IDeviceClock> deviceClock, FrameTimeSource frameTime)
    : messageBus_(std::move(messageBus)),
      deviceClock_(std::move(deviceClock)),
      frameTime_(std::move(frameTime)) {}

// Without a clock this is 0 at both ends of the difference, so server time stays at the reference.
int ServerTimeController::DeviceUtcSeconds() const {
    return deviceClock_ ? core::DateTimeExtensions::ToTimestamp(deviceClock_->UtcNow()) : 0;
}

void ServerTimeController::SetServerReferenceTime(int value) {
    localTimeWhenReferenceSetted_ = DeviceUtcSeconds();
    serverReferenceTime_ = value;
}

int ServerTimeController::GetDelta() const { return DeviceUtcSeconds() - localTimeWhenReferenceSetted_; }

// With reference 1000 taken at device second 5000, device second 5030 gives 1030.
int ServerTimeController::GetServerTimestamp() const { return serverReferenceTime_ + GetDelta(); }

platform::DateTime ServerTimeController::GetServerTime() const {
    return platform::DateTime::FromUnixSeconds(static_cast<std::int64_t>(serverReferenceTime_) + GetDelta());
}

int ServerTimeController::GetHoursDifferenceWithServer() const {
    return deviceClock_ ? deviceClock_->LocalUtcOffset().Hours() : 0;
}

void ServerTimeController::Tick() {
    if (timeElapsed_ >= 1.0f) {
        // Subtracting instead of zeroing keeps the remainder: 1.25 leaves 0.25 for the next
        // second.
        timeElapsed_ -= 1.0f;
        if (messageBus_) messageBus_->Notify<SecondElapsedEvent>(SecondElapsedEvent(GetServerTimestamp()));
        return;
    }
    if (frameTime_) timeElapsed_ += frameTime_();
}

}  // namespace data::server
