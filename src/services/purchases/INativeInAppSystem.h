#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/purchases/INativeSubscription.h"
#include "services/purchases/InAppSettings.h"
#include "services/purchases/NativeInApp.h"
#include "services/purchases/PURCHASE_RESULT.h"

namespace services::purchases {

// A purchase the store delivered while no purchase was waiting for it (one left pending from an earlier
// run, or delivered late). The store keeps it pending until it is confirmed.
struct UnclaimedDelivery {
    std::string sku;
    std::string receipt;    // the purchase data, as sent to the server
    std::string signature;  // may be empty
    // The store's id of this one purchase; the purchase data when the store's receipt names none.
    std::string transactionId;
};
using OnUnclaimedDelivery = std::function<void(const UnclaimedDelivery& delivery)>;

// The platform's store as the purchase flows see it: products by sku, one store purchase at a time, and
// the receipt of the last one.
class INativeInAppSystem {
  public:
    virtual ~INativeInAppSystem() = default;

    [[nodiscard]] virtual std::shared_ptr<const InAppSettings> settings() const = 0;
    [[nodiscard]] virtual const std::map<std::string, NativeInApp>& nativeInApps() const = 0;
    [[nodiscard]] virtual const std::map<std::string, std::shared_ptr<INativeSubscription>>&
    nativeSubcriptions() const = 0;
    [[nodiscard]] virtual bool areNativeInAppsLoaded() const = 0;
    [[nodiscard]] virtual PURCHASE_RESULT lastPurchaseResult() const = 0;
    [[nodiscard]] virtual const std::string& receipt() const = 0;
    [[nodiscard]] virtual const std::string& signature() const = 0;
    [[nodiscard]] virtual bool isTestAccount() const = 0;
    [[nodiscard]] virtual const std::vector<std::string>& Skus() const = 0;

    // Starts the set-up; the store answers later.
    virtual void Initialize() = 0;
    // Marks the product list as not loaded.
    virtual void RequestInAppsData() = 0;
    // Buys one product; dropped without a callback while a purchase is in process.
    virtual void Purchase(const std::string& sku, OnPurchase newPurchaseCallback) = 0;
    [[nodiscard]] virtual bool HasPurchased(const std::string& sku) = 0;
    // Who redeems unclaimed deliveries: handed every one known at once and each later one as it arrives.
    virtual void SetUnclaimedDeliveryHandler(OnUnclaimedDelivery handler) = 0;
    // The unclaimed delivery of that transaction has been handled: it is not handed out again. Other
    // deliveries of the same product stay pending.
    virtual void ConfirmDelivery(const std::string& transactionId) = 0;

    // The product of that sku; none when the store did not list it.
    [[nodiscard]] const NativeInApp* Find(const std::string& sku) const {
        const auto it = nativeInApps().find(sku);
        return it == nativeInApps().end() ? nullptr : &it->second;
    }
};

}  // namespace services::purchases
