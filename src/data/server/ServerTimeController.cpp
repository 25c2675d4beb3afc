#include "data/server/ServerTimeController.h"

#include <utility>

namespace data::server {

ServerTimeController::ServerTimeController(std::shared_ptr<core::messaging::IMessageBusGlobalSubscriber> messageBus,
                                           std::shared_ptr<IDeviceClock> deviceClock, FrameTimeSource frameTime)
    : _messageBus(std::move(messageBus)), _deviceClock(std::move(deviceClock)), _frameTime(std::move(frameTime)) {}

std::int64_t ServerTimeController::DeviceUtcSeconds() const {
    if (!_deviceClock) return 0;
    // Whole seconds, truncated toward zero like any timestamp of the system.
    const std::int64_t ticks = _deviceClock->UtcNow().Ticks() - platform::DateTime::UnixEpochTicks;
    return ticks / platform::TimeSpan::TicksPerSecond;
}

void ServerTimeController::SetServerReferenceTime(int value) {
    _localTimeWhenReferenceSetted = static_cast<int>(DeviceUtcSeconds());
    _serverReferenceTime = value;
}

int ServerTimeController::GetDelta() const {
    return static_cast<int>(DeviceUtcSeconds() - _localTimeWhenReferenceSetted);
}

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
        if (_messageBus) {
            _messageBus->Notify<SecondElapsedEvent>(SecondElapsedEvent(_serverReferenceTime + GetDelta()));
        }
        return;
    }
    if (_frameTime) _timeElapsed += _frameTime();
}

}  // namespace data::server
