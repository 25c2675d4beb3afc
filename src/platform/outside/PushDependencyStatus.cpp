/*
 * Turns a dependency status into its member's name, one case per member, so the texts must change
 * along with the enum.
 */
#include "platform/outside/PushDependencyStatus.h"

namespace platform::outside {

std::string ToString(PushDependencyStatus status) {
    switch (status) {
        case PushDependencyStatus::Available:
            return "Available";
        case PushDependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case PushDependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case PushDependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case PushDependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case PushDependencyStatus::UnavailableUpdateRequired:
            return "UnavailableUpdateRequired";
        case PushDependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case PushDependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    // Reached only by a value outside the named members, such as one cast from an integer; it
    // reads as UnavailableOther, so the function returns a text on every path.
    return "UnavailableOther";
}

}  // namespace platform::outside
