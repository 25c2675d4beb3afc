#pragma once

#include "platform/device/IDeviceClock.h"

namespace data::server {

// The device clock lives in the platform layer; the server layer keeps its former name.
using IDeviceClock = platform::IDeviceClock;

}  // namespace data::server
