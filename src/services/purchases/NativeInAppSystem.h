#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/di/ContainerHandle.h"
#include "platform/objects/Component.h"
#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "services/purchases/INativeInAppSystem.h"

namespace core::analytics_events {
class IAnalyticsProvider;
}
namespace core::kernel {
class RestartManager;
}

namespace services::purchases {

// The platform-independent half of the native store: state, retries of failed attempts, the per-frame
// poll of the current purchase and the client-side analytics. A store adapter supplies DoPurchase and
// HasPurchased and sets lastPurchaseResult as the store answers.
class NativeInAppSystem : public platform::Component, public INativeInAppSystem {
  public:
    // Keeps the container's handle; settings and analytics are resolved at the first Initialize.
    void Inject(platform::DiContainer& container) override;
    // Collaborators given directly (tests, objects made outside a scene); any may be none.
    void SetCollaborators(platform::Ref<core::kernel::RestartManager> restartManager,
                          std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics,
                          std::shared_ptr<const InAppSettings> settings);

    [[nodiscard]] std::shared_ptr<const InAppSettings> settings() const override { return settings_; }
    [[nodiscard]] const std::map<std::string, NativeInApp>& nativeInApps() const override {
        return nativeInApps_;
    }
    [[nodiscard]] const std::map<std::string, std::shared_ptr<INativeSubscription>>& nativeSubcriptions()
        const override {
        return nativeSubcriptions_;
    }
    [[nodiscard]] bool areNativeInAppsLoaded() const override { return areNativeInAppsLoaded_; }
    [[nodiscard]] PURCHASE_RESULT lastPurchaseResult() const override { return lastPurchaseResult_; }
    [[nodiscard]] const std::string& receipt() const override { return receipt_; }
    [[nodiscard]] const std::string& signature() const override { return signature_; }
    [[nodiscard]] bool isTestAccount() const override { return isTestAccount_; }
    [[nodiscard]] const std::vector<std::string>& Skus() const override { return skus_; }

    void Initialize() override;
    void RequestInAppsData() override;
    void Purchase(const std::string& sku, OnPurchase newPurchaseCallback) override;
    void SetUnclaimedDeliveryHandler(OnUnclaimedDelivery handler) override;
    void ConfirmDelivery(const std::string& transactionId) override;

    [[nodiscard]] const std::vector<UnclaimedDelivery>& unclaimedDeliveries() const { return unclaimed_; }

    [[nodiscard]] int attempts() const { return attempts_; }

  protected:
    // Starts the store's purchase of the product and sets lastPurchaseResult.
    virtual void DoPurchase(const std::string& productId) = 0;
    // Tells the store a delivered purchase of the product has been handled.
    virtual void ConfirmToStore(const std::string& productId) = 0;

    // Whether the current purchase is waiting for the store's answer on that product.
    [[nodiscard]] bool IsWaitingFor(const std::string& sku) const {
        return lastPurchaseResult_ == PURCHASE_RESULT::IN_PROCESS && lastPurchaseSku_ == sku;
    }
    // Keeps a delivery no purchase waited for, unconfirmed, and hands it to the handler.
    void AddUnclaimedDelivery(UnclaimedDelivery delivery);

    void SendDesign(const std::string& name, const std::string& step,
                    std::map<std::string, std::string> parameters);
    [[nodiscard]] const std::shared_ptr<core::analytics_events::IAnalyticsProvider>& analytics() const {
        return analytics_;
    }

    std::map<std::string, NativeInApp> nativeInApps_;
    std::map<std::string, std::shared_ptr<INativeSubscription>> nativeSubcriptions_;
    bool areNativeInAppsLoaded_ = false;
    PURCHASE_RESULT lastPurchaseResult_ = PURCHASE_RESULT::ERROR;
    std::string receipt_;
    std::string signature_;
    bool isTestAccount_ = false;
    std::vector<std::string> skus_;

  private:
    void Attempt();
    void StartAttempt();
    platform::Routine Waiting();
    platform::Routine EnableMinimizedCheckNextFrame();
    void Finish();

    platform::ContainerHandle container_;
    std::shared_ptr<const InAppSettings> settings_;
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics_;
    platform::Ref<core::kernel::RestartManager> restartManager_;
    bool tablesCreated_ = false;
    int attempts_ = 0;
    std::string lastPurchaseSku_;
    platform::RoutineHandle waiting_;
    OnPurchase purchaseCallback_;
    std::vector<UnclaimedDelivery> unclaimed_;
    OnUnclaimedDelivery unclaimedHandler_;
};

}  // namespace services::purchases
