#include "services/purchases/NativeInAppSystem.h"

#include <algorithm>
#include <utility>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "core/kernel/RestartManager.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/routines/Waits.h"

namespace services::purchases {

void NativeInAppSystem::Inject(platform::DiContainer& container) {
    container_ = container.handle();
    restartManager_ = container.TryResolve<core::kernel::RestartManager>();
}

void NativeInAppSystem::SetCollaborators(
    platform::Ref<core::kernel::RestartManager> restartManager,
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics,
    std::shared_ptr<const InAppSettings> settings) {
    restartManager_ = std::move(restartManager);
    analytics_ = std::move(analytics);
    settings_ = std::move(settings);
}

void NativeInAppSystem::Initialize() {
    platform::Log::Info("#InApp# Initialize");
    if (!tablesCreated_) {
        tablesCreated_ = true;
        if (const auto container = container_.Get()) {
            if (!settings_) settings_ = container->TryResolve<InAppSettings>();
            if (!analytics_) analytics_ = container->TryResolve<core::analytics_events::IAnalyticsProvider>();
        }
        nativeInApps_.clear();
        nativeSubcriptions_.clear();
    }
    lastPurchaseResult_ = PURCHASE_RESULT::ERROR;
}

void NativeInAppSystem::RequestInAppsData() {
    platform::Log::Info("#InApp# Requesting the store's products again");
    areNativeInAppsLoaded_ = false;
}

void NativeInAppSystem::SendDesign(const std::string& name, const std::string& step,
                                   std::map<std::string, std::string> parameters) {
    if (!analytics_) return;
    analytics_->SendEvent(core::analytics_events::DesignEvent(
        name, std::move(parameters), std::vector<std::string>{"InApps", "Client", step}));
}

void NativeInAppSystem::Purchase(const std::string& sku, OnPurchase newPurchaseCallback) {
    if (lastPurchaseResult_ == PURCHASE_RESULT::IN_PROCESS) return;
    SendDesign(sku, "Start", {{"sku", sku}});
    purchaseCallback_ = std::move(newPurchaseCallback);
    lastPurchaseSku_ = sku;
    attempts_ = 0;
    StartAttempt();
}

void NativeInAppSystem::Attempt() {
    ++attempts_;
    // The store's dialog sends the application to the background.
    if (restartManager_) restartManager_->SetMinimizedCheckDisabled(true);
    SendDesign(lastPurchaseSku_, "Try", {{"sku", lastPurchaseSku_}, {"tries", std::to_string(attempts_)}});
    DoPurchase(lastPurchaseSku_);
}

void NativeInAppSystem::StartAttempt() {
    Attempt();
    if (waiting_.IsRunning()) StopRoutine(waiting_);
    waiting_ = {};
    // The routine may end within this call, and its callback may already have started the next one.
    auto handle = StartRoutine(Waiting());
    if (handle.IsRunning()) waiting_ = std::move(handle);
}

// A failed attempt is retried within the same routine, which is what a fresh routine started by the
// retry would do: its first step runs at once.
platform::Routine NativeInAppSystem::Waiting() {
    const int maxTries = settings_ ? settings_->maxPurchaseTries : 1;
    while (true) {
        switch (lastPurchaseResult_) {
            case PURCHASE_RESULT::IN_PROCESS:
                co_await platform::NextFrame{};
                continue;
            case PURCHASE_RESULT::ERROR:
                if (attempts_ > maxTries) {
                    SendDesign(lastPurchaseSku_, "Failed", {{"sku", lastPurchaseSku_}});
                    break;
                }
                Attempt();
                continue;
            case PURCHASE_RESULT::SUCCESS:
                SendDesign(lastPurchaseSku_, "Success", {{"sku", lastPurchaseSku_}});
                break;
            case PURCHASE_RESULT::CANCEL:
                SendDesign(lastPurchaseSku_, "Canceled", {{"sku", lastPurchaseSku_}});
                break;
            case PURCHASE_RESULT::PURCHASING_UNAVAILABLE:
                break;
        }
        break;
    }
    waiting_ = {};
    Finish();
}

void NativeInAppSystem::AddUnclaimedDelivery(UnclaimedDelivery delivery) {
    // A store hands a pending purchase out again at each start; a known one is not redeemed twice.
    const auto known = std::find_if(unclaimed_.begin(), unclaimed_.end(), [&](const UnclaimedDelivery& d) {
        return d.sku == delivery.sku && d.transactionId == delivery.transactionId;
    });
    if (known != unclaimed_.end()) return;
    platform::Log::Info("#InApp# The store delivered " + delivery.sku +
                        " with no purchase waiting; it stays pending until redeemed");
    unclaimed_.push_back(delivery);
    if (const OnUnclaimedDelivery handler = unclaimedHandler_) handler(delivery);
}

void NativeInAppSystem::SetUnclaimedDeliveryHandler(OnUnclaimedDelivery handler) {
    unclaimedHandler_ = std::move(handler);
    if (!unclaimedHandler_) return;
    // The handler may confirm within the call.
    const std::vector<UnclaimedDelivery> known = unclaimed_;
    const OnUnclaimedDelivery current = unclaimedHandler_;
    for (const auto& delivery : known) current(delivery);
}

void NativeInAppSystem::ConfirmDelivery(const std::string& transactionId) {
    const auto confirmed =
        std::find_if(unclaimed_.begin(), unclaimed_.end(),
                     [&](const UnclaimedDelivery& d) { return d.transactionId == transactionId; });
    if (confirmed == unclaimed_.end()) {
        platform::Log::Info("#InApp# No pending store delivery of transaction " + transactionId +
                            " to confirm");
        return;
    }
    const std::string sku = confirmed->sku;
    unclaimed_.erase(confirmed);
    // The store is told by product: while another delivery of it waits to be redeemed, telling it now
    // could make the store forget that one.
    const bool otherWaiting = std::any_of(unclaimed_.begin(), unclaimed_.end(),
                                          [&](const UnclaimedDelivery& d) { return d.sku == sku; });
    if (otherWaiting) {
        platform::Log::Info("#InApp# Transaction " + transactionId + " of " + sku +
                            " confirmed; the store is told once the other deliveries of it are redeemed");
        return;
    }
    ConfirmToStore(sku);
}

platform::Routine NativeInAppSystem::EnableMinimizedCheckNextFrame() {
    co_await platform::NextFrame{};
    // A purchase started meanwhile (from the callback, say) has the store's dialog open: it keeps the
    // check off and switches it on again when it ends.
    if (restartManager_ && lastPurchaseResult_ != PURCHASE_RESULT::IN_PROCESS)
        restartManager_->SetMinimizedCheckDisabled(false);
}

void NativeInAppSystem::Finish() {
    if (restartManager_) StartRoutine(EnableMinimizedCheckNextFrame());
    // The callback may start the next purchase at once.
    const OnPurchase callback = purchaseCallback_;
    if (callback) callback(lastPurchaseResult_);
}

}  // namespace services::purchases
