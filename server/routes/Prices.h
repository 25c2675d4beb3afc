#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "server/routes/RouteContext.h"

namespace server::routes {

// Takes the price from the request's user when they can pay it; false (nothing taken) otherwise. A price
// without a resource ("", "-" or "none") or with no amount is free.
[[nodiscard]] bool Pay(RouteContext& context, const std::optional<std::string>& resource,
                       std::int64_t amount);

// What `amount` of a resource costs in the premium resource, by the resource's conversion table; 0 for a
// resource the document does not define or a negative amount. "time" prices seconds of waiting.
[[nodiscard]] std::int64_t PremiumPrice(RouteContext& context, const std::string& resource,
                                        std::int64_t amount);

// Takes `amount` of the premium resource; false (nothing taken) when the user holds less or the document
// names no premium resource while the amount is positive.
[[nodiscard]] bool PayPremium(RouteContext& context, std::int64_t amount);

}  // namespace server::routes
