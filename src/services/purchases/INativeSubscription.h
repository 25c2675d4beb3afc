/*
 * Describes a subscription through read-only queries that an implementation must answer in full,
 * as none has a default. INativeInAppSystem hands these objects out as shared pointers in a map
 * with string keys.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/values/DateTime.h"
#include "platform/values/TimeSpan.h"

namespace services::purchases {

// The store's facts about one subscription product.
class INativeSubscription {
  public:
    // Virtual, so an implementation can be destroyed through a pointer to this interface.
    virtual ~INativeSubscription() = default;
    [[nodiscard]] virtual platform::DateTime GetPurchaseDate() const = 0;
    [[nodiscard]] virtual bool IsSubscribed() const = 0;
    [[nodiscard]] virtual bool IsExpired() const = 0;
    [[nodiscard]] virtual bool IsCancelled() const = 0;
    [[nodiscard]] virtual bool IsFreeTrial() const = 0;
    [[nodiscard]] virtual bool IsAutoRenewing() const = 0;
    [[nodiscard]] virtual platform::TimeSpan GetRemainingTime() const = 0;
    [[nodiscard]] virtual bool IsIntroductoryPricePeriod() const = 0;
    [[nodiscard]] virtual platform::TimeSpan GetIntroductoryPricePeriod() const = 0;
    [[nodiscard]] virtual std::int64_t GetIntroductoryPricePeriodCycles() const = 0;
    // Text rather than a number, and it may be absent: test the optional before reading it.
    [[nodiscard]] virtual std::optional<std::string> GetIntroductoryPrice() const = 0;
    [[nodiscard]] virtual platform::DateTime GetExpireDate() const = 0;
};

}  // namespace services::purchases
