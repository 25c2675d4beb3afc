#pragma once

#include <functional>
#include <memory>

#include "core/analytics_events/IAnalyticsProvider.h"

namespace services::video {

// The game's own gate before advertising tracking. It never asks: every request to show the confirmation
// continues at once, so start-up goes straight on.
class IdfaSystem {
  public:
    explicit IdfaSystem(std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics = nullptr)
        : analytics_(std::move(analytics)) {}

    [[nodiscard]] bool ShouldShowMenu() const { return false; }
    // Runs the callback before returning; no panel is shown and nothing is kept.
    void ShowMenu(bool showPrevious, const std::function<void()>& callback);
    // Hides the panel and runs the pending continuation.
    void OnMenuOk();

    bool AdvertisingTrackingEnabled = true;
    bool AdvertisingTrackingPending = false;

  private:
    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics_;
    std::function<void()> callback_;
};

}  // namespace services::video
