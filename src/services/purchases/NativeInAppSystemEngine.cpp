/*
 * Connects the shared purchase logic to the platform's store. Initialize starts the store with
 * callbacks that lead back here, OnInitialized copies its products into the base class's tables,
 * and DoPurchase sends a purchase out. The answer comes back through ProcessPurchase or
 * OnPurchaseFailed as a new lastPurchaseResult_, which the base's Waiting routine polls once per
 * frame. Deliveries that no purchase waits for go to AddUnclaimedDelivery instead. The store has
 * to be injected or set before Initialize, which otherwise registers no callbacks.
 */
#include "services/purchases/NativeInAppSystemEngine.h"

#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "platform/di/DiContainer.h"
#include "platform/json/JsonDocument.h"
#include "platform/localization/Localization.h"
#include "platform/log/Guarded.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Scene.h"
#include "platform/objects/World.h"
#include "platform/scenes/SceneManager.h"
#include "services/purchases/INativeInAppEventsListener.h"
#include "services/purchases/NativeSubscriptionEngine.h"

namespace services::purchases {

namespace {

using core::analytics_events::ErrorEvent;
using platform::outside::StoreProduct;

// The text of a JSON member that is itself a text; none otherwise.
std::optional<std::string> TextMember(const nlohmann::json& object, const char* key) {
    // A text that failed to parse arrives here as a discarded value, which is not an object, so
    // callers need not check the parse themselves.
    if (!object.is_object()) return std::nullopt;
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

}  // namespace

void NativeInAppSystemEngine::Inject(platform::DiContainer& container) {
    NativeInAppSystem::Inject(container);
    store_ = container.TryResolve<platform::outside::IStoreSdk>();
    localization_ = container.TryResolve<platform::Localization>();
}

void NativeInAppSystemEngine::Initialize() {
    NativeInAppSystem::Initialize();
    if (!store_) {
        platform::Log::Error("#InApp# No store purchasing service; the store stays closed");
        return;
    }
    // The store may outlive this object: it reaches it only while it exists.
    const std::weak_ptr<platform::Component> weak = weak_from_this();
    // The locked pointer keeps the object alive while a callback runs; once the object is gone it
    // is null and the callback does nothing. The cast is valid because the weak pointer was taken
    // from this very object.
    const auto self = [weak] { return std::static_pointer_cast<NativeInAppSystemEngine>(weak.lock()); };
    platform::outside::IStoreSdk::Callbacks callbacks;
    callbacks.initializeFailed = [self](platform::outside::StoreInitFailure reason,
                                        const std::string& message) {
        if (const auto system = self()) system->OnInitializeFailed(reason, message);
    };
    callbacks.purchaseDelivered = [self](const StoreProduct& product) {
        if (const auto system = self()) system->ProcessPurchase(product);
    };
    callbacks.purchaseFailed = [self](const StoreProduct& product,
                                      platform::outside::StorePurchaseFailure reason) {
        if (const auto system = self()) system->OnPurchaseFailed(product, reason);
    };
    callbacks.initialized = [self] {
        if (const auto system = self()) system->OnInitialized();
    };
    store_->Initialize(productCatalogue, std::move(callbacks));
}

void NativeInAppSystemEngine::OnDestroy() {
    // The weak pointer alone would not do: it can still be locked while someone holds a shared
    // pointer to the destroyed component.
    if (store_) store_->ClearCallbacks();
}

void NativeInAppSystemEngine::OnInitialized() {
    const platform::LanguageCode language =
        localization_ ? localization_->DeviceLanguageCode() : platform::LanguageCode::EN;
    for (const StoreProduct& product : store_->Products()) {
        // A product already in the table keeps its first entry, so a repeated callback refreshes
        // neither its price nor its subscription.
        if (nativeInApps_.contains(product.id)) continue;
        NativeInApp inApp(product.id, product.title, product.description, product.priceText, "",
                          product.isoCurrencyCode, static_cast<float>(product.localizedPrice));
        inApp.deviceLanguage = language;
        nativeInApps_.emplace(product.id, std::move(inApp));
        if (product.subscription) UpdateSubscription(product);
    }
    // Set after the table is filled and before the listener is told, so a listener that reads
    // either one sees the finished state.
    areNativeInAppsLoaded_ = true;
    TellSceneListener([](INativeInAppEventsListener& listener) { listener.OnNativeInAppInitialized(); });
}

// Leaves the product tables and areNativeInAppsLoaded_ as they were; the failure goes out only as
// an analytics event and a call to the scene's listener.
void NativeInAppSystemEngine::OnInitializeFailed(platform::outside::StoreInitFailure reason,
                                                 const std::string&) {
    if (analytics()) {
        analytics()->SendEvent(
            ErrorEvent("INAPP_SYSTEM_INIT_FAILED", ErrorEvent::ESeverity::Critical,
                       std::string("The native store system failed to initialize.\nReason: ") +
                           platform::outside::ToString(reason)));
    }
    TellSceneListener([](INativeInAppEventsListener& listener) { listener.OnNativeInAppInitializeFailed(); });
}

// Goes through the active scene's root objects in order and calls tell on the first listener
// found; any further listener hears nothing. Without a world or an active scene the call has no
// effect.
template <class F>
void NativeInAppSystemEngine::TellSceneListener(F tell) {
    const auto* world = GetWorld();
    const auto scene = world ? world->activeScene() : nullptr;
    if (!scene) return;
    for (const auto& root : scene->rootObjects()) {
        const auto object = root.Get();
        if (!object) continue;
        if (const auto listener = object->GetComponentInChildren<INativeInAppEventsListener>().Get()) {
            // Whatever the listener raises stays with it.
            (void)platform::Guarded([] { return std::string("INativeInAppEventsListener"); },
                                    [&] {
                                        tell(*listener);
                                        return true;
                                    });
            return;
        }
    }
}

void NativeInAppSystemEngine::UpdateSubscription(const StoreProduct& product) {
    if (!product.receipt) {
        platform::Log::Info("#InApp# " + product.id + " has no receipt; no subscription facts");
        return;
    }
    if (!product.subscription) {
        platform::Log::Info("#InApp# " + product.id + " is not a subscription");
        return;
    }
    // Assignment replaces an earlier entry, so a purchase updates the facts read at start-up. Code
    // that still holds the earlier shared pointer keeps the old object.
    nativeSubcriptions_[product.id] = std::make_shared<NativeSubscriptionEngine>(product.subscriptionInfo);
}

// Purchase stores the product id in lastPurchaseSku_ before this runs; together with IN_PROCESS
// that makes IsWaitingFor true when the delivery arrives.
void NativeInAppSystemEngine::DoPurchase(const std::string& productId) {
    if (store_ && store_->IsInitialized() && store_->Product(productId)) {
        // Set first: the store may answer within the call.
        lastPurchaseResult_ = PURCHASE_RESULT::IN_PROCESS;
        store_->InitiatePurchase(productId);
        return;
    }
    platform::Log::Error("Failed to purchase product with ID " + productId + ". No product with that ID.");
    // Waiting answers ERROR with another attempt without waiting a frame, until attempts_ exceeds
    // the limit. With maxPurchaseTries at 2, attempts 1 and 2 are followed by another, and the
    // third ends as "Failed".
    lastPurchaseResult_ = PURCHASE_RESULT::ERROR;
}

// ConfirmDelivery calls this only when no other unclaimed delivery of the same product is left.
void NativeInAppSystemEngine::ConfirmToStore(const std::string& productId) {
    if (store_) store_->ConfirmPendingPurchase(productId);
}

// Unpacks the receipt in two layers: the outer JSON has a text member "Payload", which may itself
// be JSON with "json" and "signature". A payload of {"json":"J","signature":"S"} gives the data J
// and the signature S, while a payload of plain abc gives abc and an empty signature.
void NativeInAppSystemEngine::ProcessPurchase(const StoreProduct& product) {
    const std::string unifiedText = product.receipt.value_or("");
    // The false argument turns a parse error into a discarded value instead of an exception; a
    // missing receipt ends the same way.
    const auto unified = nlohmann::json::parse(unifiedText, nullptr, false);
    const auto payloadText = TextMember(unified, "Payload");
    // A payload that is not an object of its own is sent whole, without a signature.
    const auto payload = payloadText ? nlohmann::json::parse(*payloadText, nullptr, false) : nlohmann::json();
    // This also holds when a different product is being purchased, or when the purchase of this
    // one has already ended.
    if (!IsWaitingFor(product.id)) {
        // Paid for but not yet credited: it stays unconfirmed until the server has redeemed it, and the
        // state of a purchase under way is left alone.
        if (product.subscription) UpdateSubscription(product);
        if (!payloadText) {
            platform::Log::Error("#InApp# The pending delivery of " + product.id +
                                 " has no \"Payload\"; it stays with the store");
            return;
        }
        const std::string data = TextMember(payload, "json").value_or(*payloadText);
        // The transaction id is what AddUnclaimedDelivery compares to spot a repeat and what
        // ConfirmDelivery searches by; without one, the purchase data serves as the key.
        AddUnclaimedDelivery({product.id, data, TextMember(payload, "signature").value_or(""),
                              TextMember(unified, "TransactionID").value_or(data)});
        return;
    }
    // Holds the whole receipt at first, so that the log below can show it; the inner data replaces
    // it once the payload is found.
    receipt_ = unifiedText;
    if (!payloadText) {
        platform::Log::Error("#InApp# The receipt of " + product.id + " has no \"Payload\"");
        platform::Log::Info("#InApp# Receipt: " + receipt_);
        lastPurchaseResult_ = PURCHASE_RESULT::ERROR;
        if (store_) store_->ConfirmPendingPurchase(product.id);
        return;
    }
    receipt_ = TextMember(payload, "json").value_or(*payloadText);
    signature_ = TextMember(payload, "signature").value_or("");
    if (product.subscription) UpdateSubscription(product);
    // Ends the wait: Waiting then runs the purchase callback, which can read the receipt and
    // signature filled above. From here IsWaitingFor is false, so a further delivery of this
    // product is treated as unclaimed.
    lastPurchaseResult_ = PURCHASE_RESULT::SUCCESS;
    if (store_) store_->ConfirmPendingPurchase(product.id);
}

void NativeInAppSystemEngine::OnPurchaseFailed(const StoreProduct& product,
                                               platform::outside::StorePurchaseFailure reason) {
    using platform::outside::StorePurchaseFailure;
    // CANCEL ends the purchase without a retry, so a declined payment is not tried again
    // automatically; the other reasons become ERROR, which Waiting retries up to its limit.
    if (reason == StorePurchaseFailure::UserCancelled || reason == StorePurchaseFailure::PaymentDeclined) {
        lastPurchaseResult_ = PURCHASE_RESULT::CANCEL;
        if (analytics()) {
            analytics()->SendEvent(ErrorEvent("PURCHASE_CANCELED", ErrorEvent::ESeverity::Debug,
                                              product.ToString() + " purchase canceled by the user."));
        }
        return;
    }
    lastPurchaseResult_ = PURCHASE_RESULT::ERROR;
    if (analytics()) {
        analytics()->SendEvent(ErrorEvent(
            "Purchase failed", ErrorEvent::ESeverity::Error,
            product.ToString() + " purchase failed with error " + platform::outside::ToString(reason)));
    }
}

// Goes by the presence of a receipt and does not look inside it. False can also mean that the
// store is not ready, which only the log tells apart.
bool NativeInAppSystemEngine::HasPurchased(const std::string& sku) {
    if (!store_ || !store_->IsInitialized()) {
        platform::Log::Error("Controller or products not initialized");
        return false;
    }
    const auto product = store_->Product(sku);
    return product && product->receipt.has_value();
}

}  // namespace services::purchases
