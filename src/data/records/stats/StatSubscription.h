#pragma once

#include <memory>

#include "platform/reactive/ReactiveProperty.h"

namespace data::records::stats {

// One subscriber of a stat's value stream. It ends itself when destroyed; a stat that is gone first
// leaves nothing to end.
class StatSubscription {
  public:
    StatSubscription() = default;
    StatSubscription(std::weak_ptr<platform::ReactiveProperty<float>> source, int id);
    ~StatSubscription();
    StatSubscription(StatSubscription&& other) noexcept;
    StatSubscription& operator=(StatSubscription&& other) noexcept;
    StatSubscription(const StatSubscription&) = delete;
    StatSubscription& operator=(const StatSubscription&) = delete;

    void Dispose();
    [[nodiscard]] bool IsActive() const { return !source_.expired(); }

  private:
    std::weak_ptr<platform::ReactiveProperty<float>> source_;
    int id_ = 0;
};

}  // namespace data::records::stats
