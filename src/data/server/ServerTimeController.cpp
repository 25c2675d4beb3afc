#include "data/server/ServerTimeController.h"

#include <utility>

#include "core/time/DateTimeExtensions.h"

namespace data::server {

ServerTimeController::ServerTimeController(
    std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus,
    std::shared_ptr<IDeviceClock> deviceClock, FrameTimeSource frameTime)
    : messageBus_(std::move(messageBus)),
      _deviceClock(std::move(deviceClock)),
      _frameTime(std::move(frameTime)) {}

int ServerTimeController::DeviceUtcSeconds() const {
    return _deviceClock ? core::util::DateTimeExtensions::ToTimestamp(_deviceClock->UtcNow()) : 0;
}

void ServerTimeController::SetServerReferenceTime(int value) {
    _localTimeWhenReferenceSetted = DeviceUtcSeconds();
    _serverReferenceTime = value;
}

int ServerTimeController::GetDelta() const { return DeviceUtcSeconds() - _localTimeWhenReferenceSetted; }

int ServerTimeController::GetServerTimestamp() const { return _serverReferenceTime + GetDelta(); }

platform::DateTime ServerTimeController::GetServerTime() const {
    return platform::DateTime::FromUnixSeconds(static_cast<std::int64_t>(_serverReferenceTime) + GetDelta());
}

int ServerTimeController::GetHoursDifferenceWithServer() const {
    return _deviceClock ? _deviceClock->LocalUtcOffset().Hours() : 0;
}

void ServerTimeController::Tick() {
    if (_timeElapsed >= 1.0f) {
        _timeElapsed -= 1.0f;
        if (messageBus_) messageBus_->Notify<SecondElapsedEvent>(SecondElapsedEvent(GetServerTimestamp()));
        return;
    }
    if (_frameTime) _timeElapsed += _frameTime();
}

}  // namespace data::server
