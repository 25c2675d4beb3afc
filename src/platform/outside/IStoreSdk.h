#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform::outside {

// Why the store could not start.
enum class StoreInitFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

// Why a purchase did not go through.
enum class StorePurchaseFailure {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown
};

[[nodiscard]] const char* ToString(StoreInitFailure reason);
[[nodiscard]] const char* ToString(StorePurchaseFailure reason);

// A yes/no fact of the store's subscription info, which may be unsupported on a platform.
enum class StoreFact { False, True, Unsupported };

// What the store knows of one subscription; times are Unix seconds, durations seconds.
struct StoreSubscriptionInfo {
    std::int64_t purchaseDate = 0;
    std::int64_t expireDate = 0;
    std::int64_t remainingTime = 0;
    StoreFact subscribed = StoreFact::Unsupported;
    StoreFact expired = StoreFact::Unsupported;
    StoreFact cancelled = StoreFact::Unsupported;
    StoreFact freeTrial = StoreFact::Unsupported;
    StoreFact autoRenewing = StoreFact::Unsupported;
    StoreFact introductoryPricePeriod = StoreFact::Unsupported;
    std::int64_t introductoryPeriod = 0;
    std::int64_t introductoryPeriodCycles = 0;
    std::optional<std::string> introductoryPrice;
};

// One product as the store lists it, with the receipt of its purchase once bought.
struct StoreProduct {
    std::string id;
    std::string title;
    std::string description;
    std::string priceText;  // localised, as the store formats it
    std::string isoCurrencyCode;
    double localizedPrice = 0.0;
    bool subscription = false;
    // The store's unified receipt: {"Store":..., "TransactionID":..., "Payload":"<purchase data JSON>"}.
    std::optional<std::string> receipt;
    StoreSubscriptionInfo subscriptionInfo;

    StoreProduct() = default;
    StoreProduct(std::string newId, std::string newTitle, std::string newDescription,
                 std::string newPriceText, std::string newIsoCurrencyCode, double newLocalizedPrice)
        : id(std::move(newId)),
          title(std::move(newTitle)),
          description(std::move(newDescription)),
          priceText(std::move(newPriceText)),
          isoCurrencyCode(std::move(newIsoCurrencyCode)),
          localizedPrice(newLocalizedPrice) {}

    // "<id> (<title>)": the product's text form in log lines and error reports.
    [[nodiscard]] std::string ToString() const { return id + " (" + title + ")"; }
};

// The platform's store purchasing service. Initialisation and purchases answer later, on the main
// thread, through the callbacks given to Initialize; products are read once it has initialised.
class IStoreSdk {
  public:
    struct Callbacks {
        std::function<void(StoreInitFailure reason, const std::string& message)> initializeFailed;
        std::function<void(const StoreProduct& product)> purchaseDelivered;
        std::function<void(const StoreProduct& product, StorePurchaseFailure reason)> purchaseFailed;
        std::function<void()> initialized;
    };

    virtual ~IStoreSdk() = default;

    // Starts the store with the product ids of the catalogue; replaces earlier callbacks.
    virtual void Initialize(const std::vector<std::string>& productIds, Callbacks callbacks) = 0;
    // Drops the callbacks; nothing is told afterwards.
    virtual void ClearCallbacks() = 0;
    [[nodiscard]] virtual bool IsInitialized() const = 0;
    // The products, in the store's order; empty until initialised.
    [[nodiscard]] virtual std::vector<StoreProduct> Products() const = 0;
    [[nodiscard]] virtual std::optional<StoreProduct> Product(const std::string& id) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Tells the store a delivered purchase has been handled.
    virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
};

}  // namespace platform::outside
