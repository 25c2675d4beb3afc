#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace framework_extras::clans {

// The result of a clan operation: the server's clan codes. A failed reply hands its own code on, so any
// server or transport code can arrive as a value without an enumerator.
enum class EClanOperationError : int {
    ServerUnknownError = -1,
    ServerException = 3,
    None = 1700,
    InvalidName = 1701,
    NameAlreadyInUse = 1702,
    NotEnoughLevel = 1703,
    NotEnoughResources = 1704,
    AlreadyInClan = 1705,
    ExitDelayNotExpired = 1706,
    NotInClan = 1707,
    NotEnoughPermissions = 1708,
    NoClanFound = 1709,
    MemberLimitReached = 1710,
};

// "NOT_IN_CLAN" and the like; "UNKNOWN_ERROR" for a value without an enumerator.
[[nodiscard]] std::string FromErrorToString(EClanOperationError error);

// "NotInClan" and the like; none for a value without an enumerator.
[[nodiscard]] std::optional<std::string_view> EnumeratorName(EClanOperationError error);

}  // namespace framework_extras::clans
