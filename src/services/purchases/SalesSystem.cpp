/*
 * Keeps the sale warehouse in step with the server's sales and carries a sale purchase from the
 * store through the server to analytics. A successful Refresh rebuilds the warehouse from the
 * dynamic model. A purchase passes through Purchase, RedeemAtServer and Confirm, each started by
 * the answer to the step before. Once the sale is found, a failing step ends in Fail, which
 * records the error and calls onFailure. The answers share LastOperationError and
 * LastServerErrorCode, so these fields describe recent work, not one particular sale.
 */
#include "services/purchases/SalesSystem.h"

#include <utility>
#include <vector>

#include "core/analytics_events/AnalyticsSettings.h"
#include "core/analytics_events/BusinessEvent.h"
#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/ErrorEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/analytics_events/ResourceEvent.h"
#include "core/kernel/RestartManager.h"
#include "data/account/UserModel.h"
#include "data/calls/CallPurchaseSale.h"
#include "data/calls/CallRefreshSales.h"
#include "data/calls/CallTestTid.h"
#include "data/gamedata/IGameDynamicModel.h"
#include "data/server/CallFactory.h"
#include "platform/device/IDeviceIdentity.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/prefs/IPreferences.h"
#include "services/analytics/IFunnelSystem.h"
#include "services/purchases/INativeInAppSystem.h"
#include "services/purchases/InAppSystem.h"

namespace services::purchases {

namespace ae = core::analytics_events;
using data::records::sales::ISale;

// No collaborator is insisted on here; a missing one shows up later. Without an analytics provider
// events are dropped, for example, while without a call factory a refresh fails at once.
void SalesSystem::Inject(platform::DiContainer& container) {
    c_.warehouse = container.TryResolve<data::gamedata::IWarehouse<ISale>>();
    c_.saleFactory = container.TryResolve<data::records::sales::SaleFactory>();
    c_.callFactory = container.TryResolve<data::server::CallFactory>();
    c_.dynamicModel = container.TryResolve<data::gamedata::IGameDynamicModel>();
    c_.nativeStore = container.TryResolveRef<INativeInAppSystem>();
    c_.analytics = container.TryResolve<ae::IAnalyticsProvider>();
    c_.analyticsSettings = container.TryResolve<ae::AnalyticsSettings>();
    c_.restartManager = container.TryResolve<core::kernel::RestartManager>();
    c_.user = container.TryResolve<data::account::UserModel>();
    c_.funnel = container.TryResolve<analytics::IFunnelSystem>();
    c_.preferences = container.TryResolve<platform::IPreferences>();
    c_.device = container.TryResolve<platform::IDeviceIdentity>();
    c_.localization = container.TryResolve<platform::Localization>();
}

// Fail builds error event names from these texts, so changing one changes what analytics receives.
// A value outside the enum falls through to "NONE".
const char* SalesSystem::ToString(EError error) {
    switch (error) {
        case EError::NONE:
            return "NONE";
        case EError::INVALID_TOKEN:
            return "INVALID_TOKEN";
        case EError::NATIVE_CANCELED:
            return "NATIVE_CANCELED";
        case EError::NATIVE_ERROR:
            return "NATIVE_ERROR";
        case EError::SERVER_ERROR:
            return "SERVER_ERROR";
    }
    return "NONE";
}

// Drops the event when there is no analytics provider, so callers need no check of their own.
void SalesSystem::SendDesign(const std::string& name, std::vector<std::string> categories) {
    if (c_.analytics) {
        c_.analytics->SendEvent(
            ae::DesignEvent(name, std::map<std::string, std::string>{}, std::move(categories)));
    }
}

// Empties only the model's list. The warehouse keeps its old entries until RefreshWarehouses runs,
// which is why both callers run it straight afterwards.
void SalesSystem::RemoveAllSales() {
    if (!c_.dynamicModel) return;
    // The ids are copied first: removing changes the list.
    const auto listed = c_.dynamicModel->Sales();
    const std::vector<std::string> ids(listed.begin(), listed.end());
    for (const auto& id : ids) c_.dynamicModel->RemoveSale(id);
}

void SalesSystem::Refresh(std::function<void()> onSuccess, std::function<void()> onFailure) {
    // A missing factory and a missing call are treated alike: onFailure runs and
    // LastServerErrorCode keeps its former value.
    const auto call = c_.callFactory ? c_.callFactory->Create<data::calls::CallRefreshSales>() : nullptr;
    if (!call) {
        if (onFailure) onFailure();
        return;
    }
    // The callbacks carry a bare this, so each one tests this weak pointer before touching a
    // member and drops an answer that comes after destruction. The system must be owned by a
    // shared_ptr; otherwise the weak pointer is empty and every answer is dropped.
    const std::weak_ptr<SalesSystem> alive = weak_from_this();
    call->Call(
        [this, alive, onSuccess](data::server::CallBase& base) {
            if (alive.expired()) return;
            const auto& reply = static_cast<data::calls::CallRefreshSales&>(base);
            LastServerErrorCode = reply.errorCode;
            // Removal has to precede the rebuild: with noSales set, RefreshWarehouses then reads
            // an emptied list and leaves no sale registered. onSuccess comes last and sees the new
            // contents.
            if (reply.noSales) RemoveAllSales();
            RefreshWarehouses();
            if (onSuccess) onSuccess();
        },
        [this, alive, onFailure](data::server::CallBase& base) {
            if (alive.expired()) return;
            LastServerErrorCode = base.errorCode;
            if (onFailure) onFailure();
        });
}

// Rebuilds from nothing, so a sale that left the model also leaves the warehouse, and the
// remaining ones become new objects. Without a model the warehouse ends up empty.
void SalesSystem::RefreshWarehouses() {
    if (!c_.warehouse) return;
    c_.warehouse->Clear();
    if (c_.dynamicModel) {
        for (const auto& id : c_.dynamicModel->Sales()) {
            const auto record = c_.dynamicModel->GetSale(id);
            // An id listed without a record is neither registered nor reported as assigned.
            if (!record) continue;
            std::shared_ptr<ISale> sale = c_.saleFactory ? c_.saleFactory->Create() : nullptr;
            // Covers both a missing factory and a factory that returns null, so a listed record
            // still gets a sale object.
            if (!sale) sale = std::make_shared<data::records::sales::Sale>();
            sale->AssociateWith(record);
            c_.warehouse->Register(id, sale);
            Assign(id);
        }
    }
    // Runs once after the loop, when every sale of this rebuild is already registered.
    c_.warehouse->ResolveAllReferences();
}

// Reports a sale only when its id differs from the stored one. With "a" stored, "a" does nothing,
// while "b" sends one event and becomes the stored id. Without preferences there is nothing to
// compare with, and no event is sent.
void SalesSystem::Assign(const std::string& saleId) {
    if (!c_.preferences || c_.preferences->GetString(CURRENT_SALE) == saleId) return;
    SendDesign(saleId, {"Sales", "Assigned"});
    c_.preferences->SetString(CURRENT_SALE, saleId);
}

void SalesSystem::Purchase(const std::string& id, OnSuccess onSuccess, OnFailure onFailure) {
    // An unknown id calls onFailure directly, without Fail: no event is sent and both Last fields
    // keep their previous values.
    const auto sale = c_.warehouse ? c_.warehouse->Find(id) : nullptr;
    if (!sale) {
        if (onFailure) onFailure();
        return;
    }
    LastServerErrorCode = 0;
    LastOperationError = EError::NONE;
    const auto inApp = sale->InApp();
    // RedeemAtServer dereferences the in-app definition and the store without testing them, so it
    // relies on this check. Leaving here also comes before the inactivity check is switched off,
    // so that setting is untouched.
    if (!inApp || !c_.nativeStore) return Fail(EError::NATIVE_ERROR, id, onFailure);
    // The inactivity check stays off while the store handles the purchase. The store's answer
    // turns it on again whatever the result, before the server is called.
    if (c_.restartManager) c_.restartManager->SetInactivityCheckDisabled(true);
    const std::weak_ptr<SalesSystem> alive = weak_from_this();
    c_.nativeStore->Purchase(
        inApp->sku.value_or(""), [this, alive, id, sale, onSuccess, onFailure](PURCHASE_RESULT result) {
            if (alive.expired()) return;
            if (c_.restartManager) c_.restartManager->SetInactivityCheckDisabled(false);
            // Only SUCCESS goes on to the server. CANCEL becomes NATIVE_CANCELED, and other
            // results, such as PURCHASING_UNAVAILABLE, become NATIVE_ERROR.
            if (result == PURCHASE_RESULT::SUCCESS) return RedeemAtServer(id, sale, onSuccess, onFailure);
            Fail(result == PURCHASE_RESULT::CANCEL ? EError::NATIVE_CANCELED : EError::NATIVE_ERROR, id,
                 onFailure);
        });
}

// The sale is passed on as a shared pointer because the warehouse is cleared before Confirm runs;
// the captured copy keeps the bought sale alive for its analytics.
void SalesSystem::RedeemAtServer(const std::string& saleId, std::shared_ptr<ISale> sale, OnSuccess onSuccess,
                                 OnFailure onFailure) {
    const auto call = c_.callFactory ? c_.callFactory->Create<data::calls::CallPurchaseSale>() : nullptr;
    if (!call) return Fail(EError::SERVER_ERROR, saleId, onFailure);
    const auto inApp = sale->InApp();
    const std::string inAppId = inApp->id.value_or("");
    // The store may not find the product. The call is still sent, with a price value of 0 and
    // empty price and currency texts.
    const NativeInApp* product = c_.nativeStore->Find(inApp->sku.value_or(""));
    call->SetSaleId(saleId);
    call->SetInApp(inAppId);
    call->SetReceipt(c_.nativeStore->receipt());
    call->SetIdfa(InAppSystem::GetIDFA(c_.device.get()));
    // Both quantity setters carry price texts, not a count of items: this one the numeric value,
    // the next the store's price text.
    call->SetQuantity(
        InAppSystem::PriceValueText(product ? product->priceValue : 0.0f, c_.localization.get()));
    call->SetQuantityStrign(product ? product->price() : std::string());
    call->SetCurrencyCode(product ? product->currencyCode : std::string());
    call->SetPackName(inAppId);
    if (!c_.nativeStore->signature().empty()) call->SetKey(c_.nativeStore->signature());
    const std::weak_ptr<SalesSystem> alive = weak_from_this();
    call->Call(
        [this, alive, saleId, sale, call, onSuccess, onFailure](data::server::CallBase&) {
            if (alive.expired()) return;
            if (call->noSales) RemoveAllSales();
            // The rebuild comes before Confirm, so the warehouse is current when the caller hears
            // the outcome, even if the token check then fails.
            RefreshWarehouses();
            Confirm(saleId, sale, call, onSuccess, onFailure);
        },
        [this, alive, saleId, onFailure](data::server::CallBase& base) {
            if (alive.expired()) return;
            LastServerErrorCode = base.errorCode;
            Fail(EError::SERVER_ERROR, saleId, onFailure);
        });
}

// Normally the server's acceptance counts only after a second call about the reply's tid is
// answered. If that call fails, the caller gets INVALID_TOKEN and no purchase analytics are sent,
// although the redeeming call succeeded.
void SalesSystem::Confirm(const std::string& saleId, std::shared_ptr<ISale> sale,
                          std::shared_ptr<data::calls::CallPurchaseSale> reply, OnSuccess onSuccess,
                          OnFailure onFailure) {
    const auto confirmed = [this, saleId, sale, reply, onSuccess] {
        LastOperationError = EError::NONE;
        SendPurchaseAnalytics(saleId, *sale);
        if (onSuccess) onSuccess(*reply);
    };
    // The second call is skipped only when the store reports a test account, settings are present
    // and their test purchase analytics are off. Without settings, even a test account goes
    // through the check.
    const bool countAtOnce = c_.nativeStore->isTestAccount() && c_.analyticsSettings &&
                             !c_.analyticsSettings->areTestPurchaseAnalyticsEnabled();
    if (countAtOnce) return confirmed();
    const auto check = c_.callFactory->Create<data::calls::CallTestTid>();
    if (!check) return Fail(EError::INVALID_TOKEN, saleId, onFailure);
    check->SetTid(reply->tid);
    const std::weak_ptr<SalesSystem> alive = weak_from_this();
    // Any answer counts, whatever its `v`.
    check->Call(
        [alive, confirmed](data::server::CallBase&) {
            if (!alive.expired()) confirmed();
        },
        [this, alive, saleId, onFailure](data::server::CallBase& base) {
            if (alive.expired()) return;
            LastServerErrorCode = base.errorCode;
            Fail(EError::INVALID_TOKEN, saleId, onFailure);
        });
}

// A cancellation is sent as design events, any other error as one error event. SERVER_ERROR, for
// example, gives "SALE_ERROR_SERVER_ERROR" with severity Error, while NATIVE_ERROR gives
// "SALE_ERROR_NATIVE_ERROR" with severity Info.
void SalesSystem::Fail(EError error, const std::string& saleId, const OnFailure& onFailure) {
    LastOperationError = error;
    if (error == EError::NATIVE_CANCELED) {
        SendDesign(saleId, {"Sales", "Canceled"});
        // A user whose funnel is zero or above gets a second cancel event. If the funnel system is
        // missing, its category is an empty text, so "Canceled" stays in third place.
        if (c_.user && c_.user->funnel >= 0) {
            SendDesign(saleId, {"Sales", c_.funnel ? c_.funnel->FunnelId() : std::string(), "Canceled"});
        }
    } else if (c_.analytics) {
        const std::string name = ToString(error);
        const auto severity = error == EError::SERVER_ERROR ? ae::ErrorEvent::ESeverity::Error
                                                            : ae::ErrorEvent::ESeverity::Info;
        c_.analytics->SendEvent(
            ae::ErrorEvent("SALE_ERROR_" + name, severity, "Failed to purchase sale with error " + name));
    }
    // Called last, so the callback can already read LastOperationError.
    if (onFailure) onFailure();
}

// Sends one business event, one design event and one addition per resource, so an in-app
// definition with two resources yields four events.
void SalesSystem::SendPurchaseAnalytics(const std::string& saleId, const ISale& sale) {
    const auto inApp = sale.InApp();
    if (!c_.analytics || !inApp) return;
    const NativeInApp* product = c_.nativeStore->Find(inApp->sku.value_or(""));
    c_.analytics->SendEvent(ae::BusinessEvent(inApp->code, inApp->id, product ? product->priceValue : 0.0f,
                                              product ? product->price() : std::string(),
                                              product ? product->currencyCode : std::string(), "SALE",
                                              c_.nativeStore->receipt(), c_.nativeStore->signature()));
    SendDesign(saleId, {"Sales", c_.funnel ? c_.funnel->FunnelId() : std::string(), "Purchased"});
    for (int i = 0; i < inApp->GetResourcesCount(); ++i) {
        c_.analytics->SendEvent(ae::ResourceEvent(ae::ResourceEvent::EType::Addition, inApp->code, inApp->id,
                                                  inApp->GetResourceAmount(i), inApp->GetResourceType(i)));
    }
}

}  // namespace services::purchases
