#pragma once

#include <cstdint>
#include <string>

#include "server/protocol/PlayerRecord.h"
#include "server/routes/RouteContext.h"

namespace server::routes {

// The account record of a user as replies carry it.
[[nodiscard]] protocol::PlayerRecord BuildPlayer(RouteContext& context, const std::string& userId);
[[nodiscard]] core::json::Json PlayerJson(RouteContext& context, const std::string& userId);

// A new user id: UserIdLength characters of [a-z0-9] from the secure random generator, not yet taken.
[[nodiscard]] std::string NewUserId(storage::ServerStore& store);
// Issues a fresh session for the user, superseding the previous one, and returns the token. Only the
// token's SHA-256 is stored.
[[nodiscard]] std::string IssueSession(RouteContext& context, const std::string& userId);
// The stored form of a session token.
[[nodiscard]] std::string SessionHash(std::string_view token);
// `bytes` random bytes as lower-case hexadecimal; throws when the generator fails.
[[nodiscard]] std::string RandomHex(std::size_t bytes);

// Adds `delta` (which may be negative) to a resource, keeping the amount within 0 and the 32-bit range
// the client holds. Names that mark an empty slot ("" or "-") change nothing.
void AddResource(RouteContext& context, const std::string& userId, const std::string& resource,
                 std::int64_t delta);

}  // namespace server::routes
