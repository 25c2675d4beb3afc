/*
 * Plays a store whose purchases move from pending to unconfirmed to confirmed. InitiatePurchase
 * queues the id and, if an outcome is scripted, settles it at once through Deliver or Fail;
 * otherwise a later direct call settles it. Delivered receipts stay in the unconfirmed map until
 * ConfirmPendingPurchase, and AnswerInitialized hands out what is left there. State is updated
 * before callbacks run, because they may call back into the store.
 */
#include "platform/outside/ScriptedStoreSdk.h"

#include <algorithm>

#include "platform/json/JsonDocument.h"

namespace platform::outside {

const char* ToString(StoreInitFailure reason) {
    switch (reason) {
        case StoreInitFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case StoreInitFailure::NoProductsAvailable:
            return "NoProductsAvailable";
        case StoreInitFailure::AppNotKnown:
            return "AppNotKnown";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    return "Unknown";
}

const char* ToString(StorePurchaseFailure reason) {
    switch (reason) {
        case StorePurchaseFailure::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case StorePurchaseFailure::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case StorePurchaseFailure::ProductUnavailable:
            return "ProductUnavailable";
        case StorePurchaseFailure::SignatureInvalid:
            return "SignatureInvalid";
        case StorePurchaseFailure::UserCancelled:
            return "UserCancelled";
        case StorePurchaseFailure::PaymentDeclined:
            return "PaymentDeclined";
        case StorePurchaseFailure::DuplicateTransaction:
            return "DuplicateTransaction";
        case StorePurchaseFailure::Unknown:
            return "Unknown";
    }
    return "Unknown";
}

void ScriptedStoreSdk::Initialize(const std::vector<std::string>& productIds, Callbacks callbacks) {
    // The key "product" repeats once per id, which the list of pairs allows and a map would not.
    std::vector<std::pair<std::string, std::string>> args;
    for (const auto& id : productIds) args.emplace_back("product", id);
    log.Add("Initialize", std::move(args));
    callbacks_ = std::move(callbacks);
}

std::vector<StoreProduct> ScriptedStoreSdk::Products() const {
    return initialized_ ? catalogue : std::vector<StoreProduct>{};
}

std::optional<StoreProduct> ScriptedStoreSdk::Product(const std::string& id) const {
    if (!initialized_) return std::nullopt;
    for (const auto& product : catalogue) {
        if (product.id == id) return product;
    }
    return std::nullopt;
}

StoreProduct* ScriptedStoreSdk::Find(const std::string& id) {
    for (auto& product : catalogue) {
        if (product.id == id) return &product;
    }
    return nullptr;
}

void ScriptedStoreSdk::AnswerInitialized() {
    // Set first so that the initialized callback can already read Products and Product.
    initialized_ = true;
    if (callbacks_.initialized) callbacks_.initialized();
    // Walks a copy because purchaseDelivered may confirm the purchase, which erases from the map.
    const auto waiting = unconfirmed;
    for (const auto& [productId, receipt] : waiting) {
        StoreProduct* product = Find(productId);
        // A purchase whose product is not in the catalogue is passed over but stays unconfirmed.
        if (!product) continue;
        product->receipt = receipt;
        // The callback gets its own copy, so it stays valid if the catalogue changes meanwhile.
        const StoreProduct copy = *product;
        if (callbacks_.purchaseDelivered) callbacks_.purchaseDelivered(copy);
    }
}

void ScriptedStoreSdk::AnswerInitializeFailed(StoreInitFailure reason) {
    if (callbacks_.initializeFailed) callbacks_.initializeFailed(reason, "scripted failure");
}

void ScriptedStoreSdk::InitiatePurchase(const std::string& productId) {
    log.Add("InitiatePurchase", {{"product", productId}});
    pending_.push_back(productId);
    // With nothing scripted the id stays in pending_ until Deliver or Fail is called for it.
    if (outcomes.empty()) return;
    Outcome outcome = outcomes.front();
    // Removed before the outcome is played, so a purchase started from within the callback takes
    // the following one.
    outcomes.pop_front();
    if (outcome.kind == Outcome::Kind::Fail) {
        Fail(productId, outcome.reason);
        return;
    }
    // Starting from 1, two such deliveries get orders GPA.1 and GPA.2; an outcome with its own
    // receipt uses up no number.
    if (outcome.receipt.empty())
        outcome.receipt = MakeReceipt("GPA." + std::to_string(nextOrder++), productId);
    Deliver(productId, outcome.receipt);
}

void ScriptedStoreSdk::ConfirmPendingPurchase(const std::string& productId) {
    log.Add("ConfirmPendingPurchase", {{"product", productId}});
    unconfirmed.erase(productId);
}

void ScriptedStoreSdk::Deliver(const std::string& productId, const std::string& receipt) {
    // Drops all waiting entries for this id, so two purchases of the same product are settled by
    // one delivery.
    std::erase(pending_, productId);
    StoreProduct* product = Find(productId);
    if (!product) return;
    product->receipt = receipt;
    // Recorded before the callback: a listener that confirms straight away must find the entry to
    // erase, or it would be added afterwards and delivered again at the next initialisation.
    unconfirmed[productId] = receipt;
    const StoreProduct copy = *product;
    if (callbacks_.purchaseDelivered) callbacks_.purchaseDelivered(copy);
}

void ScriptedStoreSdk::Fail(const std::string& productId, StorePurchaseFailure reason) {
    std::erase(pending_, productId);
    // A product missing from the catalogue is still reported, with only its id filled in.
    StoreProduct failed;
    if (const StoreProduct* product = Find(productId))
        failed = *product;
    else
        failed.id = productId;
    if (callbacks_.purchaseFailed) callbacks_.purchaseFailed(failed, reason);
}

std::string ScriptedStoreSdk::MakeReceipt(const std::string& orderId, const std::string& productId,
                                          const std::string& signature) {
    // JSON nested as text: this object is dumped into the "json" string of the payload, which is
    // itself dumped into "Payload", so a reader parses three times. Order GPA.1 gets the token
    // "token-GPA.1". The ordered type keeps the keys as written, giving stable text.
    const nlohmann::ordered_json data = {
        {"orderId", orderId}, {"productId", productId}, {"purchaseToken", "token-" + orderId}};
    nlohmann::ordered_json payload = {{"json", data.dump()}};
    // An empty signature leaves the key out altogether instead of writing an empty value.
    if (!signature.empty()) payload["signature"] = signature;
    const nlohmann::ordered_json receipt = {
        {"Store", "GooglePlay"}, {"TransactionID", orderId}, {"Payload", payload.dump()}};
    return receipt.dump();
}

}  // namespace platform::outside
