#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/Guarded.h"
#include "platform/subscription/Subscription.h"

namespace platform {

// An observable value: holds a value and tells its subscribers when it changes.
//
//   platform::IntReactiveProperty elo{2};
//   platform::Subscription heard = elo.Subscribe([](const int& v) { ... });
//   elo.SetValue(5);   // handler runs with 5
//   elo.SetValue(5);   // equal value: nobody is told
//   heard.Unsubscribe();  // or let it go out of scope
//
// Rules:
// - Only a change notifies: setting a value equal to the current one is silent.
// - Subscribing does not replay the current value; read Value() for it.
// - Handlers run in subscription order, each through the one guard: one that throws is logged and the
//   next still hears the value. A handler may subscribe or unsubscribe during a notification;
//   one unsubscribed mid-way is not called afterwards, one subscribed mid-way waits for the next change.
//   A handler that changes the value again notifies everyone of the newer value at once, and the older
//   round is not finished.
// - Copying copies the value only: subscribers belong to the original object. Assigning one property to
//   another sets the value (and so notifies the target's subscribers on a change). A subscription that
//   outlives its property ends nothing.
template <class T>
class ReactiveProperty {
  public:
    using Handler = std::function<void(const T&)>;

    ReactiveProperty() = default;
    ReactiveProperty(T value) : value_(std::move(value)) {}  // NOLINT: implicit, reads like the value
    ReactiveProperty(const ReactiveProperty& other) : value_(other.value_) {}
    ReactiveProperty& operator=(const ReactiveProperty& other) {
        if (this != &other) SetValue(other.value_);
        return *this;
    }
    ReactiveProperty& operator=(T value) {
        SetValue(std::move(value));
        return *this;
    }

    const T& Value() const { return value_; }

    void SetValue(T value) {
        if (value == value_) return;
        value_ = std::move(value);
        Notify();
    }

    // Keep the subscription for as long as the handler should hear changes.
    Subscription Subscribe(Handler handler) {
        if (!table_) table_ = std::make_shared<Table>();
        const std::uint64_t id = ++table_->lastId;
        table_->subscribers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Subscription(table_, id);
    }

    std::size_t SubscriberCount() const { return table_ ? table_->subscribers.size() : 0; }

    bool operator==(const T& value) const { return value_ == value; }

  private:
    struct Subscriber {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    // Shared weakly with the subscriptions, so that one outliving the property finds nothing to end.
    struct Table final : Subscription::Source {
        std::vector<Subscriber> subscribers;
        std::uint64_t lastId = 0;
        void Cancel(std::uint64_t id) override {
            std::erase_if(subscribers, [id](const Subscriber& s) { return s.id == id; });
        }
    };

    void Notify() {
        if (!table_) return;
        // Works on a snapshot so handlers may change the subscriber list. A handler that sets a new value
        // starts a nested round that tells everyone the newer value, so the outer round stops there: the
        // last value each subscriber hears is the current one.
        const std::vector<Subscriber> snapshot = table_->subscribers;
        const T current = value_;
        const unsigned round = ++changes_;
        for (const Subscriber& s : snapshot) {
            const bool stillSubscribed = std::any_of(table_->subscribers.begin(), table_->subscribers.end(),
                                                     [&](const Subscriber& o) { return o.id == s.id; });
            if (stillSubscribed) Guarded("Observable value handler", [&] { (*s.handler)(current); });
            if (changes_ != round) return;
        }
    }

    T value_{};
    std::shared_ptr<Table> table_;
    unsigned changes_ = 0;
};

// The observable members of records: written and read in JSON as their plain value.
using IntReactiveProperty = ReactiveProperty<int>;
// Holds text; a JSON null reads as the empty text.
using StringReactiveProperty = ReactiveProperty<std::string>;

}  // namespace platform
