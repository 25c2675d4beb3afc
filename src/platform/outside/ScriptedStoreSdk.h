#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/outside/IStoreSdk.h"
#include "platform/outside/SdkCallLog.h"

namespace platform::outside {

// A stand-in store driven by the test. Initialisation waits until answered; each purchase takes the next
// scripted outcome, or waits for Deliver / Fail when none is scripted. Every call is recorded. Like a real
// store, it hands every delivered purchase not yet confirmed out again once it has initialised.
class ScriptedStoreSdk final : public IStoreSdk {
  public:
    struct Outcome {
        enum class Kind { Deliver, Fail } kind = Kind::Deliver;
        StorePurchaseFailure reason = StorePurchaseFailure::Unknown;
        std::string receipt;  // for Deliver; empty makes one from the next transaction id
    };

    void Initialize(const std::vector<std::string>& productIds, Callbacks callbacks) override;
    void ClearCallbacks() override { callbacks_ = {}; }
    [[nodiscard]] bool IsInitialized() const override { return initialized_; }
    [[nodiscard]] std::vector<StoreProduct> Products() const override;
    [[nodiscard]] std::optional<StoreProduct> Product(const std::string& id) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& productId) override;

    // --- script ---
    // Products the store lists once initialised (prices per culture are the test's choice).
    std::vector<StoreProduct> catalogue;
    std::deque<Outcome> outcomes;
    SdkCallLog log;
    // Delivered purchases not yet confirmed, product id -> receipt; copy it into a fresh store to restart.
    std::map<std::string, std::string> unconfirmed;

    // Initialised, then each unconfirmed purchase delivered again.
    void AnswerInitialized();
    void AnswerInitializeFailed(StoreInitFailure reason);
    // Delivers the waiting purchase of productId (or any product, pending or not) with that receipt.
    void Deliver(const std::string& productId, const std::string& receipt);
    void Fail(const std::string& productId, StorePurchaseFailure reason);
    [[nodiscard]] const std::vector<std::string>& Pending() const { return pending_; }

    // A unified receipt around purchase data {"orderId","productId","purchaseToken"} and its signature.
    [[nodiscard]] static std::string MakeReceipt(const std::string& orderId, const std::string& productId,
                                                 const std::string& signature = "sig");
    // The next receipt made by a scripted delivery without its own: orders "GPA.1", "GPA.2", ...
    int nextOrder = 1;

  private:
    StoreProduct* Find(const std::string& id);

    Callbacks callbacks_;
    bool initialized_ = false;
    std::vector<std::string> pending_;
};

}  // namespace platform::outside
