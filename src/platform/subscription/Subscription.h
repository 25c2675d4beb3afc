#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

// One subscription (to a bus, an observable value, the log, a frame phase, an outside SDK), owned by
// whoever subscribed. It ends when it is destroyed, when Unsubscribe is called, or when a new subscription
// is moved into it; a subscriber that keeps its subscriptions as members therefore cannot be called after
// it is gone. Ending it after its source was destroyed, or after the handler was removed another way, does
// nothing.
class [[nodiscard]] Subscription {
  public:
    // What a subscription is ended through: the handler table of its source, held weakly so that a
    // subscription outliving the source finds nothing to end.
    class Source {
      public:
        virtual ~Source() = default;
        virtual void Cancel(std::uint64_t id) = 0;
    };

    Subscription() = default;
    Subscription(std::weak_ptr<Source> source, std::uint64_t id) : source_(std::move(source)), id_(id) {}
    // Ends by running `end` once; for sources that have no table of their own (it may hold what it ends).
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    ~Subscription() { Unsubscribe(); }

    Subscription(Subscription&& other) noexcept
        : source_(std::move(other.source_)),
          id_(std::exchange(other.id_, 0)),
          end_(std::exchange(other.end_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Unsubscribe();
            source_ = std::move(other.source_);
            id_ = std::exchange(other.id_, 0);
            end_ = std::exchange(other.end_, {});
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    // Removes the handler now; later calls do nothing.
    void Unsubscribe() {
        if (const auto end = std::exchange(end_, {})) end();
        if (id_ == 0) return;
        const auto id = std::exchange(id_, 0);
        if (const auto source = source_.lock()) source->Cancel(id);
        source_.reset();
    }

    // Whether it still holds a handler: false once ended, and for a table source that is gone.
    [[nodiscard]] bool IsActive() const {
        return static_cast<bool>(end_) || (id_ != 0 && !source_.expired());
    }

  private:
    std::weak_ptr<Source> source_;
    std::uint64_t id_ = 0;  // 0: holds no table entry
    std::function<void()> end_;
};

}  // namespace platform
