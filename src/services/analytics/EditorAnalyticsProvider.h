#pragma once

#include <optional>
#include <string>

#include "core/analytics_events/IAnalyticsProvider.h"

namespace services::analytics {

// Turns design, resource, error and business events into "#Analytics# " lines of the game's log facade.
class EditorAnalyticsProvider final : public core::analytics_events::IAnalyticsProvider {
  public:
    void Initialize() override {}
    void SetUserId(const std::string&) override {}
    void SetCurrencyCode(const std::string&) override {}
    void Resume() override {}
    bool SendEvent(const core::analytics_events::IEvent& event) override;

    // The line written for an event; none for kinds it does not describe.
    [[nodiscard]] static std::optional<std::string> FormatLine(const core::analytics_events::IEvent& event);
};

}  // namespace services::analytics
