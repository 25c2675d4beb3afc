#pragma once

#include <string>

#include "core/json/Json.h"
#include "server/routes/RouteContext.h"

namespace server::routes {

// Adds fragments to a user's card and levels it while the fragments pay for the next level, up to the
// card's highest level. A card the document does not define is ignored.
void GrantCardFragments(RouteContext& context, const std::string& userId, const std::string& cardId,
                        std::int64_t fragments);
// The user's cards as the member "premiumResearches" of a reply's dynamic data.
void WriteCards(RouteContext& context, const std::string& userId, core::json::Json& dynamicData);

}  // namespace server::routes
