#pragma once

#include <functional>
#include <memory>

#include "platform/reactive/ReactiveProperty.h"

namespace data::account {

// A subscription to one observable integer of the account record. It ends when Dispose is called or when
// it is destroyed, and never touches the record once that is gone.
class ValueSubscription {
  public:
    using Callback = std::function<void(int)>;

    // Delivers the current value at once, then every change.
    ValueSubscription(std::shared_ptr<const void> owner, platform::IntReactiveProperty& property,
                      Callback callback);
    ~ValueSubscription();
    ValueSubscription(const ValueSubscription&) = delete;
    ValueSubscription& operator=(const ValueSubscription&) = delete;

    void Dispose();
    [[nodiscard]] bool IsActive() const { return property_ != nullptr; }

  private:
    std::weak_ptr<const void> owner_;  // what holds the property
    platform::IntReactiveProperty* property_;
    int id_ = 0;
};

}  // namespace data::account
