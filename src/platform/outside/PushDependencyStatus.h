#pragma once

#include <string>

namespace platform::outside {

// What the push messaging SDK's dependency check answers.
enum class PushDependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther,
};

// The member's name ("Available", "UnavailableMissing").
std::string ToString(PushDependencyStatus status);

}  // namespace platform::outside
