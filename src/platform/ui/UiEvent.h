#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "platform/reactive/Signal.h"
#include "platform/subscription/Subscription.h"

namespace platform::ui {

// An event of an interface element (a button's click, a toggle's change). A listener hears it, in the
// order added and each guarded, until its subscription ends. Listeners belong to the running element: a
// copy (a cloned component) starts without any.
template <typename... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;

    UiEvent() = default;
    UiEvent(const UiEvent&) {}
    UiEvent& operator=(const UiEvent&) = delete;

    [[nodiscard]] Subscription AddListener(Listener listener) {
        if (!listener) return {};
        return listeners_.Subscribe(std::move(listener));
    }
    void RemoveAllListeners() { listeners_.Clear(); }
    [[nodiscard]] std::size_t listenerCount() const { return listeners_.HandlerCount(); }

    void Invoke(Args... args) { listeners_.Raise(args...); }

  private:
    Signal<Args...> listeners_{"Interface event listener"};
};

}  // namespace platform::ui
