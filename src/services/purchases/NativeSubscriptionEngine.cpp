/*
 * Answers questions about one subscription from the store's facts in info_, which may be absent.
 * Each getter then falls back to a default instead of failing: false, a default date, the smallest
 * time span, zero cycles or no price. Callers therefore have to treat those values as possibly
 * unknown.
 */
#include "services/purchases/NativeSubscriptionEngine.h"

#include <limits>

namespace services::purchases {

namespace {

using platform::outside::StoreFact;
using platform::outside::StoreSubscriptionInfo;

// Marks a span as unknown, which keeps it apart from a real span of zero.
constexpr platform::TimeSpan kSmallestSpan(std::numeric_limits<std::int64_t>::min());

}  // namespace

// The member pointer picks which fact to read. Anything other than True counts as false, so a
// false IsExpired does not prove that the subscription is active.
bool NativeSubscriptionEngine::Fact(StoreFact StoreSubscriptionInfo::*fact) const {
    return info_ && (*info_).*fact == StoreFact::True;
}

platform::DateTime NativeSubscriptionEngine::GetPurchaseDate() const {
    return info_ ? platform::DateTime::FromUnixSeconds(info_->purchaseDate) : platform::DateTime();
}
bool NativeSubscriptionEngine::IsSubscribed() const { return Fact(&StoreSubscriptionInfo::subscribed); }
bool NativeSubscriptionEngine::IsExpired() const { return Fact(&StoreSubscriptionInfo::expired); }
bool NativeSubscriptionEngine::IsCancelled() const { return Fact(&StoreSubscriptionInfo::cancelled); }
bool NativeSubscriptionEngine::IsFreeTrial() const { return Fact(&StoreSubscriptionInfo::freeTrial); }
bool NativeSubscriptionEngine::IsAutoRenewing() const { return Fact(&StoreSubscriptionInfo::autoRenewing); }
platform::TimeSpan NativeSubscriptionEngine::GetRemainingTime() const {
    // The store's number is taken as seconds: 86400 gives one day.
    return info_ ? platform::TimeSpan::FromSeconds(static_cast<double>(info_->remainingTime)) : kSmallestSpan;
}
bool NativeSubscriptionEngine::IsIntroductoryPricePeriod() const {
    return Fact(&StoreSubscriptionInfo::introductoryPricePeriod);
}
platform::TimeSpan NativeSubscriptionEngine::GetIntroductoryPricePeriod() const {
    return info_ ? platform::TimeSpan::FromSeconds(static_cast<double>(info_->introductoryPeriod))
                 : kSmallestSpan;
}
std::int64_t NativeSubscriptionEngine::GetIntroductoryPricePeriodCycles() const {
    // Zero stands both for absent facts and for a reported count of zero.
    return info_ ? info_->introductoryPeriodCycles : 0;
}
std::optional<std::string> NativeSubscriptionEngine::GetIntroductoryPrice() const {
    return info_ ? info_->introductoryPrice : std::nullopt;
}
platform::DateTime NativeSubscriptionEngine::GetExpireDate() const {
    return info_ ? platform::DateTime::FromUnixSeconds(info_->expireDate) : platform::DateTime();
}

}  // namespace services::purchases
