/*
 * Offers one sender for each story or style event, and all but the love-interest one pass through
 * Send, which fixes the category order. The object keeps only the provider, so calls are
 * independent and need no order.
 */
#pragma once

#include <memory>
#include <string>

#include "salon/game/stories/ILoveInterestAnalytics.h"

namespace core::analytics_events {
class IAnalyticsProvider;
}

namespace salon::game {

// The stories' design events, categorised under "Story".
class VeskoStoryAnalyticsService final : public stories::ILoveInterestAnalytics {
  public:
    static constexpr const char* CATEGORY = "Story";

    // A null provider is accepted and turns every sender into a no-op.
    explicit VeskoStoryAnalyticsService(std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics)
        : analytics_(std::move(analytics)) {}

    void SendUnlockedStoryAnalytics(const std::string& character, const std::string& chapter) const {
        Send("Unlocked", character, chapter);
    }
    void SendStartStoryAnalytics(const std::string& character, const std::string& chapter) const {
        Send("Start", character, chapter);
    }
    void SendFinishedStoryAnalytics(const std::string& character, const std::string& chapter) const {
        Send("Finished", character, chapter);
    }
    // Here the choice itself is the event name: style "fade" in zone "chair_1" is sent as "fade"
    // under "Story", "chair_1", "StyleSelected".
    void SendStyleSelectedAnalytics(const std::string& zoneId, const std::string& styleSelected) const {
        Send(styleSelected, zoneId, "StyleSelected");
    }
    void SendLoveInterestChosenAnalytics(const std::string& loveInterestName) override;

  private:
    void Send(const std::string& name, const std::string& first, const std::string& second) const;

    std::shared_ptr<core::analytics_events::IAnalyticsProvider> analytics_;
};

}  // namespace salon::game
