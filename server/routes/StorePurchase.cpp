/*
 * Turns a store receipt into granted resources and builds the members that purchase replies share.
 * RedeemReceipt checks the product, the receipt text, the product named in it and the transaction
 * id in that order, and grants only once all of them pass, so a refusal leaves the balances alone.
 * The id it stores at the end is what the duplicate check finds when the same receipt comes again.
 */
#include "server/routes/StorePurchase.h"

#include "data/errors/ErrorCodes.h"
#include "platform/crypto/Digest.h"
#include "platform/json/JsonText.h"
#include "server/routes/Accounts.h"

namespace server::routes {

namespace {

using data::errors::ErrorCodes;
using protocol::Reply;

// A text member of the receipt's document; none when the receipt is not one (opaque store text).
std::optional<std::string> ReceiptMember(const std::string& receipt, const char* key) {
    const auto document = platform::JsonText::Parse(receipt);
    if (!document || !document->is_object()) return std::nullopt;
    const auto it = document->find(key);
    // A missing key, a value that is not text and an empty text all count as absent. An "orderId"
    // sent as the number 123 is therefore ignored, and ReceiptTransactionId falls back to the
    // hash.
    if (it == document->end() || !it->is_string() || it->get<std::string>().empty()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

void GrantResource(RouteContext& context, const std::optional<std::string>& resource, int amount) {
    // A negative amount is skipped too, so a product or offer cannot take resources away through
    // this path.
    if (resource && amount > 0) AddResource(context, context.userId, *resource, amount);
}

std::string ReceiptTransactionId(const std::string& receipt) {
    if (const auto order = ReceiptMember(receipt, "orderId")) return *order;
    return "sha256:" + platform::Digest::ToLowerHex(platform::Digest::Sha256(platform::AsBytes(receipt)));
}

std::optional<Reply> RedeemReceipt(RouteContext& context, const std::string& productId,
                                   const std::string& receipt, std::string& tid) {
    const auto& products = context.document.Tables().inApps;
    const auto it = products.find(productId);
    if (it == products.end()) return Reply::Refused(ErrorCodes::InAppNotFound);
    const auto& product = it->second;
    // There is no store behind this server to verify the receipt with: it must be there, name this product
    // when it names one, and not have been redeemed before.
    if (receipt.empty()) return Reply::Refused(ErrorCodes::InAppInvalidReceipt);
    const auto named = ReceiptMember(receipt, "productId");
    // The names are compared only when both sides have one: a receipt without "productId", or a
    // product without a sku, passes this check.
    if (named && product.sku && *named != *product.sku)
        return Reply::Refused(ErrorCodes::InAppInvalidReceipt);
    // `tid` is filled before the duplicate check, so it also holds a value after that refusal; it
    // counts as redeemed only when the reply is none.
    tid = ReceiptTransactionId(receipt);
    if (context.store.HasTransaction(tid)) return Reply::Refused(ErrorCodes::InAppInvalidReceipt);
    GrantResource(context, product.resource1, product.amount1);
    GrantResource(context, product.resource2, product.amount2);
    GrantResource(context, product.resource3, product.amount3);
    context.store.AddPurchase(tid, context.userId, productId, context.now);
    return std::nullopt;
}

core::json::Json PurchaseMembers(RouteContext& context) {
    core::json::Json members = core::json::Json::object();
    members["player"] = PlayerJson(context, context.userId);
    members["dynamicData"] = core::json::Json::object();
    members["prizes"] = core::json::Json::array();
    return members;
}

}  // namespace server::routes
