#pragma once

#include <optional>
#include <string>

#include "core/json/Json.h"
#include "server/protocol/Reply.h"
#include "server/routes/RouteContext.h"

namespace server::routes {

// The transaction a store receipt stands for: its "orderId" when the receipt is purchase data that names
// one, else the SHA-256 of the whole receipt. The same purchase gives the same id however often it is sent.
[[nodiscard]] std::string ReceiptTransactionId(const std::string& receipt);

// Redeems a store receipt for a product of the document: grants the product once per transaction and
// stores the transaction. Refuses an unknown product (InAppNotFound), an empty receipt, a receipt for
// another product and a transaction already redeemed by anyone (InAppInvalidReceipt). On success `tid`
// holds the transaction id and the reply is none.
[[nodiscard]] std::optional<protocol::Reply> RedeemReceipt(RouteContext& context,
                                                           const std::string& productId,
                                                           const std::string& receipt, std::string& tid);

// Adds `amount` of `resource` to the caller's account; nothing when a product or offer names no resource
// there or a zero amount.
void GrantResource(RouteContext& context, const std::optional<std::string>& resource, int amount);

// Player, server-side state and prizes: the members every purchase reply carries. This server rolls no
// gacha, so the prize list is always empty.
[[nodiscard]] core::json::Json PurchaseMembers(RouteContext& context);

}  // namespace server::routes
