/*
 * Carries a purchase from the store to the game server and on to analytics. Both Purchase
 * overloads meet in Start, the store answers to StoreFinished, and a success goes to
 * RedeemAtServer, whose reply ends the purchase through EndWith. VerifyInApp runs beside that
 * ending, so revenue may be reported after the caller has its result. lastPurchaseResult_ doubles
 * as the lock: IN_PROCESS turns away a second purchase until EndWith replaces it. Store deliveries
 * that no purchase awaited go through RedeemUnclaimed, which touches neither the lock nor the
 * callbacks.
 */
#include "services/purchases/InAppSystem.h"

#include <utility>

#include "core/analytics_events/AnalyticsSettings.h"
#include "core/analytics_events/BusinessEvent.h"
#include "core/analytics_events/CheckoutInitiatedEvent.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/kernel/RestartManager.h"
#include "data/account/AdvertisingIds.h"
#include "data/calls/CallInApp.h"
#include "data/calls/CallTestTid.h"
#include "data/gamedata/IGameStaticModel.h"
#include "data/server/CallFactory.h"
#include "platform/device/IDeviceIdentity.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"
#include "services/purchases/INativeInAppSystem.h"

namespace services::purchases {

namespace ae = core::analytics_events;

void InAppSystem::Inject(platform::DiContainer& container) {
    c_.nativeStore = container.TryResolveRef<INativeInAppSystem>();
    c_.analytics = container.TryResolve<ae::IAnalyticsProvider>();
    c_.restartManager = container.TryResolve<core::kernel::RestartManager>();
    c_.analyticsSettings = container.TryResolve<ae::AnalyticsSettings>();
    c_.callFactory = container.TryResolve<data::server::CallFactory>();
    c_.device = container.TryResolve<platform::IDeviceIdentity>();
    c_.localization = container.TryResolve<platform::Localization>();
    c_.staticData = container.TryResolve<data::gamedata::IGameStaticModel>();
}

void InAppSystem::Initialize() {
    // Means idle here, not that something was bought: the lock looks for IN_PROCESS alone.
    lastPurchaseResult_ = PURCHASE_RESULT::SUCCESS;
    if (!c_.nativeStore) return;
    // The store hands over the deliveries it already knows at once, so RedeemUnclaimed can run
    // before this call returns and the collaborators must be in place by then. The weak pointer
    // keeps the stored handler from prolonging this object's life.
    c_.nativeStore->SetUnclaimedDeliveryHandler([this, alive = Alive()](const UnclaimedDelivery& delivery) {
        if (!alive.expired()) RedeemUnclaimed(delivery);
    });
}

std::string InAppSystem::GetIDFA(const platform::IDeviceIdentity* device) {
    return data::account::AdvertisingIds::GetIDFA(device);
}

std::string InAppSystem::GetIDFV(const platform::IDeviceIdentity* device) {
    return data::account::AdvertisingIds::GetIDFV(device);
}

std::string InAppSystem::PriceValueText(float value, const platform::Localization* localization) {
    std::string text = platform::ToText(value);
    const std::string separator =
        localization ? localization->CurrentCulture().numberFormat.decimalSeparator : std::string(".");
    // With a comma as separator "4.99" becomes "4,99"; a text without a dot stays as it is.
    if (const auto dot = text.find('.'); dot != std::string::npos) text.replace(dot, 1, separator);
    return text;
}

void InAppSystem::Purchase(std::shared_ptr<data::records::sales::InAppStaticModel> inApp,
                           const std::string& context, OnPurchase purchaseFinishedAction) {
    // Tested before the callbacks are stored, so a refused request cannot replace those of the
    // running purchase. The refused caller hears nothing.
    if (lastPurchaseResult_ == PURCHASE_RESULT::IN_PROCESS) return;
    purchaseFinished_ = std::move(purchaseFinishedAction);
    // The later steps choose their path by whether purchaseEnds_ is set, so one left from an
    // earlier purchase would receive this one's ending.
    purchaseEnds_ = nullptr;
    Start(std::move(inApp), context);
}

void InAppSystem::Purchase(std::shared_ptr<data::records::sales::InAppStaticModel> inApp,
                           const std::string& context, OnPurchaseEnds onPurchaseEnds) {
    if (lastPurchaseResult_ == PURCHASE_RESULT::IN_PROCESS) return;
    purchaseEnds_ = std::move(onPurchaseEnds);
    purchaseFinished_ = nullptr;
    Start(std::move(inApp), context);
}

// Looks the product up anew on each use and gives null without a store, a definition or a listing.
// The pointer leads into the store's own map, so it is not kept here.
const NativeInApp* InAppSystem::Product() const {
    return c_.nativeStore && inApp_ ? c_.nativeStore->Find(inApp_->sku.value_or("")) : nullptr;
}

// Never returns null: without a factory, or when the factory yields nothing, a bare call is made.
// Start and StoreFinished use such a call merely to carry a result code to the caller and do not
// send it.
std::shared_ptr<data::calls::CallInApp> InAppSystem::CreateCall() const {
    auto call = c_.callFactory ? c_.callFactory->Create<data::calls::CallInApp>() : nullptr;
    return call ? call : std::make_shared<data::calls::CallInApp>();
}

void InAppSystem::Start(std::shared_ptr<data::records::sales::InAppStaticModel> inApp,
                        const std::string& context) {
    inApp_ = std::move(inApp);
    context_ = context;
    // A definition the store did not list has no price to check out or redeem with: it fails like a store
    // without products.
    if (!inApp_ || !c_.nativeStore || !c_.nativeStore->areNativeInAppsLoaded() || !Product()) {
        lastPurchaseResult_ = PURCHASE_RESULT::ERROR;
        if (purchaseEnds_) {
            const auto call = CreateCall();
            // EndWith turns 2 into ERROR. The false tells it that the inactivity check was not
            // switched off, so it must not be switched on again.
            call->result = 2;
            EndWith(*call, false);
        } else {
            EndWith(PURCHASE_RESULT::ERROR, false);
        }
        return;
    }
    // Set before the store is asked: if the store answered within the call, setting it afterwards
    // would overwrite the final result and leave the system locked.
    lastPurchaseResult_ = PURCHASE_RESULT::IN_PROCESS;
    if (c_.restartManager) c_.restartManager->SetInactivityCheckDisabled(true);
    // Start has just checked that Product() is not null, so the dereference holds.
    const NativeInApp& product = *Product();
    if (c_.analytics) {
        c_.analytics->SendEvent(
            ae::CheckoutInitiatedEvent(inApp_->code, inApp_->id, product.priceValue, product.currencyCode));
    }
    c_.nativeStore->Purchase(product.sku, [this, alive = Alive()](PURCHASE_RESULT result) {
        if (!alive.expired()) StoreFinished(result);
    });
}

void InAppSystem::StoreFinished(PURCHASE_RESULT result) {
    if (result == PURCHASE_RESULT::SUCCESS) {
        RedeemAtServer();
        return;
    }
    if (purchaseEnds_) {
        const auto call = CreateCall();
        // These codes are the ones EndWith maps back, so a CANCEL travels as -1 and is stored as
        // CANCEL again. Any other failure becomes 2, then ERROR.
        call->result = result == PURCHASE_RESULT::PURCHASING_UNAVAILABLE ? -2
                       : result == PURCHASE_RESULT::CANCEL               ? -1
                                                                         : 2;
        EndWith(*call);
        return;
    }
    // The caller gets the store's own last result; the argument counts only when there is no
    // store.
    EndWith(c_.nativeStore ? c_.nativeStore->lastPurchaseResult() : result);
}

// Shared by both redeeming paths, which is why receipt, signature and sku are parameters and not
// read from the current purchase: an unclaimed delivery may arrive while another product is being
// bought.
void InAppSystem::FillRedeemCall(data::calls::CallInApp& call, const std::string& inAppId,
                                 const std::string& sku, const std::string& receipt,
                                 const std::string& signature) const {
    const NativeInApp* product = c_.nativeStore ? c_.nativeStore->Find(sku) : nullptr;
    call.SetInApp(inAppId);
    call.SetReceipt(receipt);
    call.SetIdfa(GetIDFA(c_.device.get()));
    // The quantity fields carry the price, first as a number in the device's culture and then as
    // the store's text. A product the store does not list is sent with price 0 and empty texts.
    call.SetQuantity(PriceValueText(product ? product->priceValue : 0.0f, c_.localization.get()));
    call.SetQuantityStrign(product ? product->price() : std::string());
    call.SetCurrencyCode(product ? product->currencyCode : std::string());
    call.SetPackName(inAppId);
    if (!signature.empty()) call.SetKey(signature);
}

// Reached after a store success, when Start has already made sure of inApp_ and the store.
void InAppSystem::RedeemAtServer() {
    const auto call = CreateCall();
    FillRedeemCall(*call, inApp_->id.value_or(""), inApp_->sku.value_or(""), c_.nativeStore->receipt(),
                   c_.nativeStore->signature());
    call->Call(
        [this, alive = Alive()](data::server::CallBase& base) {
            if (alive.expired()) return;
            auto& reply = static_cast<data::calls::CallInApp&>(base);
            const bool reportAtOnce = c_.nativeStore->isTestAccount() && c_.analyticsSettings &&
                                      !c_.analyticsSettings->areTestPurchaseAnalyticsEnabled();
            if (reportAtOnce)
                SendRevenue();
            else
                VerifyInApp(reply.tid);
            // Ending comes after the reporting because the caller's callback may start a new
            // purchase at once, which would replace the inApp_ and context_ that SendRevenue
            // reads.
            if (purchaseEnds_)
                EndWith(reply);
            else
                EndWith(PURCHASE_RESULT::SUCCESS);
        },
        [this, alive = Alive()](data::server::CallBase& base) {
            if (alive.expired()) return;
            if (purchaseEnds_)
                EndWith(static_cast<data::calls::CallInApp&>(base));
            else
                EndWith(PURCHASE_RESULT::ERROR);
        });
}

void InAppSystem::RedeemUnclaimed(const UnclaimedDelivery& delivery) {
    std::shared_ptr<data::records::sales::InAppStaticModel> inApp;
    if (c_.staticData) {
        // A delivery names its sku but no definition id, so the definitions are searched. When
        // several share a sku, the first one listed is redeemed.
        for (const auto& id : c_.staticData->InApps()) {
            const auto candidate = c_.staticData->GetInApp(id);
            if (candidate && candidate->sku == delivery.sku) {
                inApp = candidate;
                break;
            }
        }
    }
    if (!inApp || !c_.callFactory) {
        platform::Log::Warning("#InApp# No in-app definition to redeem the store delivery of " +
                               delivery.sku + " with; it stays pending");
        return;
    }
    const std::string id = inApp->id.value_or("");
    platform::Log::Info("#InApp# Redeeming the pending store delivery of " + delivery.sku + " as " + id);
    const auto call = CreateCall();
    FillRedeemCall(*call, id, delivery.sku, delivery.receipt, delivery.signature);
    // Copied because the delivery is a reference that need not last until the server replies.
    const std::string sku = delivery.sku;
    const std::string transactionId = delivery.transactionId;
    call->Call(
        [this, alive = Alive(), sku, transactionId](data::server::CallBase&) {
            if (alive.expired()) return;
            platform::Log::Info("#InApp# The pending store delivery of " + sku + " was credited");
            // Confirmed only after the server has credited it. Confirming earlier would lose the
            // goods if the call then failed, since the store does not hand out a confirmed
            // delivery again.
            c_.nativeStore->ConfirmDelivery(transactionId);
        },
        [this, alive = Alive(), sku, transactionId](data::server::CallBase& base) {
            if (alive.expired()) return;
            // Already redeemed (a receipt the store replays): nothing to credit, the store may forget it.
            if (base.errorCode == static_cast<int>(EServerCheckError::InvalidReceipt)) {
                platform::Log::Info("#InApp# The pending store delivery of " + sku +
                                    " was redeemed before; confirmed without credit");
                c_.nativeStore->ConfirmDelivery(transactionId);
                return;
            }
            // Any other code leaves the delivery unconfirmed: 803 is confirmed above, while 800
            // ends here and the store keeps the purchase.
            platform::Log::Warning("#InApp# The pending store delivery of " + sku +
                                   " could not be redeemed (error " + std::to_string(base.errorCode) +
                                   "); it stays pending");
        });
}

void InAppSystem::EndWith(PURCHASE_RESULT result, bool opened) {
    if (opened && c_.restartManager) c_.restartManager->SetInactivityCheckDisabled(false);
    // The lock is released before the callback runs, so the callback may start the next purchase.
    lastPurchaseResult_ = result;
    // Calls a copy, because a purchase started inside the callback reassigns purchaseFinished_
    // while the old function is still running.
    if (const OnPurchase callback = purchaseFinished_) callback(result);
}

void InAppSystem::EndWith(data::calls::CallInApp& call, bool opened) {
    if (opened && c_.restartManager) c_.restartManager->SetInactivityCheckDisabled(false);
    // 1 is the sole success code; a result of 0 or 2, for example, is stored as ERROR.
    lastPurchaseResult_ = call.result == 1    ? PURCHASE_RESULT::SUCCESS
                          : call.result == -1 ? PURCHASE_RESULT::CANCEL
                          : call.result == -2 ? PURCHASE_RESULT::PURCHASING_UNAVAILABLE
                                              : PURCHASE_RESULT::ERROR;
    if (const OnPurchaseEnds callback = purchaseEnds_) callback(call);
}

void InAppSystem::SendDesign(const std::string& name, std::vector<std::string> categories,
                             std::map<std::string, std::string> parameters) {
    if (c_.analytics)
        c_.analytics->SendEvent(ae::DesignEvent(name, std::move(parameters), std::move(categories)));
}

// Asks the server about the transaction the redeem reply named. The outcome affects analytics
// alone: it changes neither lastPurchaseResult_ nor what the caller is told.
void InAppSystem::VerifyInApp(const std::string& tid) {
    const std::string id = inApp_ ? inApp_->id.value_or("") : std::string();
    // Sent before the call is created, so "Started" is reported even when no call can be made.
    SendDesign(id, {"InApps", "Server", "Started"});
    auto call = c_.callFactory ? c_.callFactory->Create<data::calls::CallTestTid>() : nullptr;
    if (!call) return;
    call->SetTid(tid);
    // The definition and the context are read when the reply arrives.
    call->Call(
        [this, alive = Alive()](data::server::CallBase& base) {
            if (alive.expired()) return;
            const std::string id = inApp_ ? inApp_->id.value_or("") : std::string();
            SendDesign(id, {"InApps", "Server", "Success"});
            if (static_cast<data::calls::CallTestTid&>(base).v) SendRevenue();
        },
        [this, alive = Alive()](data::server::CallBase& base) {
            if (alive.expired()) return;
            const std::string id = inApp_ ? inApp_->id.value_or("") : std::string();
            const int code = base.errorCode;
            // 800 and 803 are reported by name and any other code as its digits, so 500 gives
            // "500".
            const std::string name = code == static_cast<int>(EServerCheckError::NotFound) ? "NotFound"
                                     : code == static_cast<int>(EServerCheckError::InvalidReceipt)
                                         ? "InvalidReceipt"
                                         : std::to_string(code);
            SendDesign(id, {"InApps", "Server", "Failed"}, {{"error:", name}});
            if (c_.analytics) {
                c_.analytics->SendEvent(
                    ae::ErrorEvent(name, ae::ErrorEvent::ESeverity::Info,
                                   "Failed to check InApp purchase of " + id + " with the server."));
            }
        });
}

// Reports the purchase as a design event, a business event and one resource event per granted
// resource. It reads the current definition, context and store receipt, so it describes whichever
// purchase these belong to when it runs.
void InAppSystem::SendRevenue() {
    if (!inApp_) return;
    const std::string id = inApp_->id.value_or("");
    SendDesign(id, {context_, "InApp"});
    if (!c_.analytics) return;
    const NativeInApp* product = Product();
    c_.analytics->SendEvent(ae::BusinessEvent(inApp_->code, id, product ? product->priceValue : 0.0f,
                                              product ? product->price() : std::string(),
                                              product ? product->currencyCode : std::string(), context_,
                                              c_.nativeStore->receipt(), c_.nativeStore->signature()));
    for (int i = 0; i < inApp_->GetResourcesCount(); ++i) {
        const int amount = inApp_->GetResourceAmount(i);
        const auto type = inApp_->GetResourceType(i);
        // Skips entries that grant nothing: an amount of 100 with type "-" sends no event, nor
        // does an amount of 0 with a real type.
        if (amount <= 0 || !type || type->empty() || *type == "-") continue;
        c_.analytics->SendEvent(
            ae::ResourceEvent(ae::ResourceEvent::EType::Addition, context_, id, amount, type));
    }
}

}  // namespace services::purchases
