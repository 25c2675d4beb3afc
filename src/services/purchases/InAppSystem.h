#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Lifecycle.h"
#include "platform/objects/Cloneable.h"
#include "services/purchases/IInAppSystem.h"

namespace core::analytics_events {
class IAnalyticsProvider;
struct AnalyticsSettings;
}  // namespace core::analytics_events
namespace core::kernel {
class RestartManager;
}
namespace data::calls {
class CallInApp;
}
namespace data::gamedata {
class IGameStaticModel;
}
namespace data::server {
class CallFactory;
}
namespace platform {
class IDeviceIdentity;
class Localization;
}  // namespace platform

namespace services::purchases {

class INativeInAppSystem;
class NativeInApp;
struct UnclaimedDelivery;

// Runs one purchase of real-money goods: bought in the store, redeemed at the server ("Buy/InApp"),
// confirmed by the server once more ("Buy/Test") and reported to analytics. While a purchase is open no
// second one starts and the inactivity restart check is off.
class InAppSystem : public platform::Cloneable<InAppSystem>,
                    public IInAppSystem,
                    public platform::IInitializable {
  public:
    // The server check's named error codes.
    enum class EServerCheckError : int { NotFound = 800, InvalidReceipt = 803 };

    void Inject(platform::DiContainer& container) override;
    struct Collaborators {
        platform::Ref<INativeInAppSystem> nativeStore;
        std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics;
        platform::Ref<core::kernel::RestartManager> restartManager;
        std::shared_ptr<const core::analytics_events::AnalyticsSettings> analyticsSettings;
        std::shared_ptr<data::server::CallFactory> callFactory;
        std::shared_ptr<const platform::IDeviceIdentity> device;
        std::shared_ptr<const platform::Localization> localization;
        // Finds the definition of a store delivery no purchase was waiting for.
        std::shared_ptr<data::gamedata::IGameStaticModel> staticData;
    };
    // Collaborators given directly (tests, objects made outside a scene).
    void SetCollaborators(Collaborators collaborators) { c_ = std::move(collaborators); }

    // Lets a purchase start, and takes over the store deliveries no purchase was waiting for: each is
    // redeemed at the server and confirmed to the store once credited (or refused as already redeemed).
    void Initialize() override;

    [[nodiscard]] std::shared_ptr<data::records::sales::InAppStaticModel> InApp() const override {
        return inApp_;
    }
    [[nodiscard]] PURCHASE_RESULT LastPurchaseResult() const override { return lastPurchaseResult_; }
    void Purchase(std::shared_ptr<data::records::sales::InAppStaticModel> inApp, const std::string& context,
                  OnPurchase purchaseFinishedAction) override;
    void Purchase(std::shared_ptr<data::records::sales::InAppStaticModel> inApp, const std::string& context,
                  OnPurchaseEnds onPurchaseEnds) override;

    // The advertising id for server calls; the device model when ad tracking is limited, the id is empty
    // or the lookup fails.
    [[nodiscard]] static std::string GetIDFA(const platform::IDeviceIdentity* device);
    // The device's unique identifier.
    [[nodiscard]] static std::string GetIDFV(const platform::IDeviceIdentity* device);
    // A price value as the device's current culture writes it.
    [[nodiscard]] static std::string PriceValueText(float value, const platform::Localization* localization);

    [[nodiscard]] const std::string& context() const { return context_; }
    static constexpr std::string_view kTypeName = "InAppSystem";

  private:
    void Start(std::shared_ptr<data::records::sales::InAppStaticModel> inApp, const std::string& context);
    void StoreFinished(PURCHASE_RESULT result);
    void RedeemAtServer();
    void RedeemUnclaimed(const UnclaimedDelivery& delivery);
    void FillRedeemCall(data::calls::CallInApp& call, const std::string& inAppId, const std::string& sku,
                        const std::string& receipt, const std::string& signature) const;
    // A purchase that never opened the store leaves the inactivity check as it found it.
    void EndWith(PURCHASE_RESULT result, bool opened = true);
    void EndWith(data::calls::CallInApp& call, bool opened = true);
    void VerifyInApp(const std::string& tid);
    void SendRevenue();
    void SendDesign(const std::string& name, std::vector<std::string> categories,
                    std::map<std::string, std::string> parameters = {});
    [[nodiscard]] const NativeInApp* Product() const;
    [[nodiscard]] std::shared_ptr<data::calls::CallInApp> CreateCall() const;

    // Answers that arrive after this object is gone are dropped.
    [[nodiscard]] std::weak_ptr<platform::Component> Alive() { return weak_from_this(); }

    Collaborators c_;
    PURCHASE_RESULT lastPurchaseResult_ = PURCHASE_RESULT::ERROR;
    std::shared_ptr<data::records::sales::InAppStaticModel> inApp_;
    std::string context_;
    OnPurchase purchaseFinished_;
    OnPurchaseEnds purchaseEnds_;
};

}  // namespace services::purchases
