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

// A list of handlers raised together, in the order they subscribed. A handler subscribed or ended while
// the signal is raised takes effect from the next raise (an ended one is not called any more). Whatever
// a handler throws is logged under the signal's name and the others still run.
template <class... Args>
class Signal {
  public:
    using Handler = std::function<void(Args...)>;

    explicit Signal(std::string name = "Signal handler") : name_(std::move(name)) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    // Keep the subscription for as long as the handler should be called.
    Subscription Subscribe(Handler handler) {
        const std::uint64_t id = ++table_->lastId;
        table_->handlers.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Subscription(table_, id);
    }

    void Raise(Args... args) const {
        if (table_->handlers.empty()) return;
        const auto snapshot = table_->handlers;
        for (const auto& entry : snapshot) {
            const auto& live = table_->handlers;
            if (std::none_of(live.begin(), live.end(), [&](const Entry& e) { return e.id == entry.id; }))
                continue;
            Guarded(name_, [&] { (*entry.handler)(args...); });
        }
    }

    [[nodiscard]] std::size_t HandlerCount() const { return table_->handlers.size(); }
    // Drops every handler; their subscriptions then end nothing.
    void Clear() { table_->handlers.clear(); }

  private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct Table final : Subscription::Source {
        std::vector<Entry> handlers;
        std::uint64_t lastId = 0;
        void Cancel(std::uint64_t id) override {
            std::erase_if(handlers, [id](const Entry& e) { return e.id == id; });
        }
    };

    std::string name_;
    std::shared_ptr<Table> table_ = std::make_shared<Table>();
};

}  // namespace platform
