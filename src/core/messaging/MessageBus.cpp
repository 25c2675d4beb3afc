#include "core/messaging/MessageBus.h"

#include <algorithm>
#include <iterator>

namespace core::messaging {

void MessageBus::SubscribeHandler(std::type_index type, const ErasedHandler& handler) {
    if (!handler.IsValid()) return;
    handlers_[type].push_back(handler);
}

void MessageBus::UnSubscribeHandler(std::type_index type, const ErasedHandler& handler) {
    const auto entry = handlers_.find(type);
    if (entry == handlers_.end()) return;
    auto& list = entry->second;
    const auto last = std::find(list.rbegin(), list.rend(), handler);
    if (last != list.rend()) list.erase(std::next(last).base());
    if (list.empty()) handlers_.erase(entry);
}

void MessageBus::NotifyHandlers(std::type_index type, const IMessageBusEvent& data) {
    const auto entry = handlers_.find(type);
    if (entry == handlers_.end()) return;
    // Handlers may subscribe or unsubscribe while we deliver: iterate over a copy.
    const std::vector<ErasedHandler> snapshot = entry->second;
    for (const auto& handler : snapshot) {
        bool keep = false;
        try {
            keep = handler.Invoke(data);
        } catch (...) {
            // A failing handler is dropped without a word; the others still hear the event.
        }
        if (!keep) UnSubscribeHandler(type, handler);
    }
}

void MessageBus::Dispose() { handlers_.clear(); }

}  // namespace core::messaging
