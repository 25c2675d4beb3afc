#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/reactive/ReactiveProperty.h"
#include "platform/subscription/Subscription.h"

namespace data::records::stats {

// The changes of a stat's modified value, optionally filtered. A default stream never emits. Filters run
// in the order they were added, each only on values the earlier ones let through, once per subscriber and
// value; a filter may keep state (see Stat::OnValueDecreased).
class StatValueStream {
  public:
    using Handler = std::function<void(float)>;
    using Predicate = std::function<bool(float)>;

    StatValueStream() = default;
    explicit StatValueStream(std::weak_ptr<platform::ReactiveProperty<float>> source);

    [[nodiscard]] StatValueStream Where(Predicate predicate) const;
    // Subscribing does not replay the current value; keep the subscription to keep hearing.
    platform::Subscription Subscribe(Handler handler) const;

  private:
    std::weak_ptr<platform::ReactiveProperty<float>> source_;
    std::vector<Predicate> filters_;
};

}  // namespace data::records::stats
