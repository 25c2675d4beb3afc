#pragma once

#include <string>

namespace platform {

// What the device tells about itself.
struct DeviceInfo {
    // The operating system's identifier of this device, the same on every run.
    std::string uniqueIdentifier;
};

}  // namespace platform
