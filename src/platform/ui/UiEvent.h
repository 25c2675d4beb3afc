#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/log/Guarded.h"

namespace platform::ui {

// An event of an interface element (a button's click, a toggle's change). Listeners are keyed by an
// owner so that whoever added one can remove it: the same owner may add several, RemoveListener drops
// them all. Invoke calls the listeners present when it begins, in the order added, each guarded.
// Listeners belong to the running element: a copy (a cloned component) starts without any.
template <typename... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) = delete;

    void AddListener(const void* owner, Listener listener) {
        if (listener) listeners_.push_back({owner, std::move(listener)});
    }
    void RemoveListener(const void* owner) {
        std::erase_if(listeners_, [owner](const Entry& entry) { return entry.owner == owner; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    [[nodiscard]] std::size_t listenerCount() const { return listeners_.size(); }
    [[nodiscard]] bool HasListener(const void* owner) const {
        for (const auto& entry : listeners_) {
            if (entry.owner == owner) return true;
        }
        return false;
    }

    void Invoke(Args... args) {
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot)
            Guarded("Interface event listener", [&] { entry.listener(args...); });
    }

  private:
    struct Entry {
        const void* owner;
        Listener listener;
    };
    std::vector<Entry> listeners_;
};

}  // namespace platform::ui
