#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

namespace core::messaging {

// One bus subscription, owned by whoever subscribed. It ends when it is destroyed, when Unsubscribe is
// called, or when a new subscription is moved into it; a subscriber that keeps its subscriptions as members
// therefore cannot be called after it is gone, not even by a delivery already under way. Ending it after
// the bus was disposed or destroyed, or after the handler was removed another way (UnSubscribe, a
// failure), does nothing.
class [[nodiscard]] Subscription {
  public:
    // What a subscription is ended through: the handler table of one bus.
    class Source {
      public:
        virtual ~Source() = default;
        virtual void Cancel(std::type_index type, std::uint64_t id) = 0;
    };

    Subscription() = default;
    Subscription(std::weak_ptr<Source> source, std::type_index type, std::uint64_t id)
        : source_(std::move(source)), type_(type), id_(id) {}
    ~Subscription() { Unsubscribe(); }

    Subscription(Subscription&& other) noexcept
        : source_(std::move(other.source_)), type_(other.type_), id_(other.id_) {
        other.id_ = 0;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Unsubscribe();
            source_ = std::move(other.source_);
            type_ = other.type_;
            id_ = other.id_;
            other.id_ = 0;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Removes the handler now; later calls do nothing.
    void Unsubscribe() {
        if (id_ == 0) return;
        const auto id = id_;
        id_ = 0;
        if (const auto source = source_.lock()) source->Cancel(type_, id);
        source_.reset();
    }

  private:
    std::weak_ptr<Source> source_;
    std::type_index type_ = typeid(void);
    std::uint64_t id_ = 0;  // 0: holds nothing
};

}  // namespace core::messaging
