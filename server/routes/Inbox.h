#pragma once

#include <string>

#include "core/json/Json.h"
#include "server/routes/RouteContext.h"

namespace server::routes {

// The kind under which a user's own inbox messages are stored: each in the client's message shape, and
// those that carry rewards with a "prizes" list.
inline constexpr const char* kInboxKind = "inbox";

// The user's inbox as the player state's "inbox": the stored messages, then a "FRIEND_REQUEST" message for
// every friend request the user was sent, from the inviting user.
[[nodiscard]] core::json::Json InboxState(RouteContext& context, const std::string& userId);

}  // namespace server::routes
