#pragma once

#include <optional>

#include "platform/outside/IStoreSdk.h"
#include "services/purchases/INativeSubscription.h"

namespace services::purchases {

// Subscription facts over the store's subscription info of one product; without info every answer is
// the smallest date or duration, false, 0 or none. A yes/no fact is true only when the store says true.
class NativeSubscriptionEngine final : public INativeSubscription {
  public:
    explicit NativeSubscriptionEngine(std::optional<platform::outside::StoreSubscriptionInfo> info)
        : info_(std::move(info)) {}

    [[nodiscard]] platform::DateTime GetPurchaseDate() const override;
    [[nodiscard]] bool IsSubscribed() const override;
    [[nodiscard]] bool IsExpired() const override;
    [[nodiscard]] bool IsCancelled() const override;
    [[nodiscard]] bool IsFreeTrial() const override;
    [[nodiscard]] bool IsAutoRenewing() const override;
    [[nodiscard]] platform::TimeSpan GetRemainingTime() const override;
    [[nodiscard]] bool IsIntroductoryPricePeriod() const override;
    [[nodiscard]] platform::TimeSpan GetIntroductoryPricePeriod() const override;
    [[nodiscard]] std::int64_t GetIntroductoryPricePeriodCycles() const override;
    [[nodiscard]] std::optional<std::string> GetIntroductoryPrice() const override;
    [[nodiscard]] platform::DateTime GetExpireDate() const override;

  private:
    [[nodiscard]] bool Fact(
        platform::outside::StoreFact platform::outside::StoreSubscriptionInfo::*fact) const;

    std::optional<platform::outside::StoreSubscriptionInfo> info_;
};

}  // namespace services::purchases
