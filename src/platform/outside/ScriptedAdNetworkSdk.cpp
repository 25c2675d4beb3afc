/*
 * Keeps one table of handler sets keyed by subscription id and fans scripted ad events out to
 * them. Subscribe adds an entry and hands back the means to remove it; the Raise methods pass
 * through Each, which skips callbacks a set left empty. Only the availability events also change
 * state.
 */
#include "platform/outside/ScriptedAdNetworkSdk.h"

#include <utility>

namespace platform::outside {

Subscription ScriptedAdNetworkSdk::Subscribe(Handlers handlers) {
    const std::uint64_t id = nextId_++;
    handlers_->emplace(id, std::move(handlers));
    // The weak pointer lets a subscription outlive this object: once the table is gone, lock gives
    // null and ending the subscription does nothing.
    return Subscription([table = std::weak_ptr(handlers_), id] {
        if (const auto handlers = table.lock()) handlers->erase(id);
    });
}

// Handlers run on a copy, so one that subscribes or unsubscribes does not disturb the delivery.
template <class F>
void ScriptedAdNetworkSdk::Each(F f) {
    const auto handlers = *handlers_;
    for (const auto& [id, set] : handlers) f(set);
}

void ScriptedAdNetworkSdk::RaiseAvailable() {
    // Set before the handlers run, so one that asks IsRewardedVideoAvailable gets the new answer.
    videoAvailable = true;
    Each([](const Handlers& h) {
        if (h.available) h.available();
    });
}

void ScriptedAdNetworkSdk::RaiseUnavailable() {
    videoAvailable = false;
    Each([](const Handlers& h) {
        if (h.unavailable) h.unavailable();
    });
}

void ScriptedAdNetworkSdk::RaiseOpened() {
    Each([](const Handlers& h) {
        if (h.opened) h.opened();
    });
}

void ScriptedAdNetworkSdk::RaiseRewarded(const std::string& placement) {
    Each([&](const Handlers& h) {
        if (h.rewarded) h.rewarded(placement);
    });
}

void ScriptedAdNetworkSdk::RaiseClosed() {
    Each([](const Handlers& h) {
        if (h.closed) h.closed();
    });
}

void ScriptedAdNetworkSdk::RaiseShowFailed(int errorCode) {
    Each([&](const Handlers& h) {
        if (h.showFailed) h.showFailed(errorCode);
    });
}

void ScriptedAdNetworkSdk::RaiseImpression(const AdImpressionData& impression) {
    Each([&](const Handlers& h) {
        if (h.impressionData) h.impressionData(impression);
    });
}

}  // namespace platform::outside
