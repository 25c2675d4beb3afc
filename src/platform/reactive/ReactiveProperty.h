#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// An observable value: holds a value and tells its subscribers when it changes.
//
//   platform::IntReactiveProperty elo{2};
//   const int id = elo.Subscribe([](const int& v) { ... });
//   elo.SetValue(5);   // handler runs with 5
//   elo.SetValue(5);   // equal value: nobody is told
//   elo.Unsubscribe(id);
//
// Rules:
// - Only a change notifies: setting a value equal to the current one is silent.
// - Subscribing does not replay the current value; read Value() for it.
// - Handlers run in subscription order. A handler may subscribe or unsubscribe during a notification;
//   one unsubscribed mid-way is not called afterwards, one subscribed mid-way waits for the next change.
//   A handler that changes the value again notifies everyone of the newer value at once, and the older
//   round is not finished.
// - Copying copies the value only: subscribers belong to the original object. Assigning one property to
//   another sets the value (and so notifies the target's subscribers on a change).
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

    // Returns the id to hand to Unsubscribe; ids are never reused by one property.
    [[nodiscard]] int Subscribe(Handler handler) {
        const int id = ++lastId_;
        subscribers_.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    void Unsubscribe(int id) {
        std::erase_if(subscribers_, [id](const Subscriber& s) { return s.id == id; });
    }

    std::size_t SubscriberCount() const { return subscribers_.size(); }

    bool operator==(const T& value) const { return value_ == value; }

  private:
    struct Subscriber {
        int id;
        std::shared_ptr<Handler> handler;
    };

    void Notify() {
        // Works on a snapshot so handlers may change the subscriber list. A handler that sets a new value
        // starts a nested round that tells everyone the newer value, so the outer round stops there: the
        // last value each subscriber hears is the current one.
        const std::vector<Subscriber> snapshot = subscribers_;
        const T current = value_;
        const unsigned round = ++changes_;
        for (const Subscriber& s : snapshot) {
            const bool stillSubscribed = std::any_of(subscribers_.begin(), subscribers_.end(),
                                                     [&](const Subscriber& o) { return o.id == s.id; });
            if (stillSubscribed) (*s.handler)(current);
            if (changes_ != round) return;
        }
    }

    T value_{};
    std::vector<Subscriber> subscribers_;
    int lastId_ = 0;
    unsigned changes_ = 0;
};

// The observable members of records: written and read in JSON as their plain value.
using IntReactiveProperty = ReactiveProperty<int>;
// Holds text; a JSON null reads as the empty text.
using StringReactiveProperty = ReactiveProperty<std::string>;

}  // namespace platform
