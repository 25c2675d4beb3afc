#pragma once

#include "data/server/IDeviceClock.h"
#include "platform/device/SystemDeviceClock.h"

namespace data::server {

using SystemDeviceClock = platform::SystemDeviceClock;

}  // namespace data::server
