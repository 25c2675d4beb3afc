/*
 * Maps a sign-in status to the text of its enumerator.
 */
#include "platform/outside/SignInStatus.h"

namespace platform::outside {

std::string SignInStatusName(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::Canceled:
            return "Canceled";
        case SignInStatus::InternalError:
            return "InternalError";
        case SignInStatus::DeveloperError:
            return "DeveloperError";
        case SignInStatus::NetworkError:
            return "NetworkError";
        case SignInStatus::NotAuthenticated:
            return "NotAuthenticated";
    }
    // A value outside the enum, such as one cast from an integer, is reported as an internal error
    // rather than under a name of its own.
    return "InternalError";
}

}  // namespace platform::outside
