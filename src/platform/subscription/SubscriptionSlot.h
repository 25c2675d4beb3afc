#pragma once

#include <utility>

#include "platform/subscription/Subscription.h"

namespace platform {

// A subscription held by a copyable object (a scene component): a copy starts without one, since the
// copy has not subscribed yet.
class SubscriptionSlot {
  public:
    SubscriptionSlot() = default;
    explicit SubscriptionSlot(Subscription subscription) : subscription_(std::move(subscription)) {}
    SubscriptionSlot(const SubscriptionSlot&) {}
    // Moving keeps the subscription, so a vector of slots keeps them as it grows.
    SubscriptionSlot(SubscriptionSlot&&) noexcept = default;
    SubscriptionSlot& operator=(SubscriptionSlot&&) noexcept = default;
    SubscriptionSlot& operator=(const SubscriptionSlot& other) {
        if (this != &other) subscription_.Unsubscribe();
        return *this;
    }
    SubscriptionSlot& operator=(Subscription subscription) {
        subscription_ = std::move(subscription);
        return *this;
    }

    void Unsubscribe() { subscription_.Unsubscribe(); }
    [[nodiscard]] bool IsActive() const { return subscription_.IsActive(); }

  private:
    Subscription subscription_;
};

}  // namespace platform
