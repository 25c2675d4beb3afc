#pragma once

#include <vector>

#include "core/json/Json.h"
#include "server/gamedata/SpinDefinition.h"
#include "server/routes/RouteContext.h"

namespace server::routes {

// Gives the request's user each prize: a "RESOURCES" prize (any letter case) adds `value` of the resource
// it names, any other prize adds `value` fragments to the card it names (a card the document does not
// define is ignored). Gives the prizes as a reply's "prizes" list.
[[nodiscard]] core::json::Json GrantPrizes(RouteContext& context,
                                           const std::vector<gamedata::SpinPrizeDefinition>& prizes);

}  // namespace server::routes
