#pragma once

#include <string>

namespace platform::outside {

// Result of a games-service sign-in; success is the first member.
enum class SignInStatus {
    Success = 0,
    Canceled,
    InternalError,
    DeveloperError,
    NetworkError,
    NotAuthenticated
};

[[nodiscard]] std::string SignInStatusName(SignInStatus status);

}  // namespace platform::outside
