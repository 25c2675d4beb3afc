/*
 * Builds design events from story and style choices and hands them to the analytics provider;
 * without a provider nothing is sent.
 */
#include "salon/game/stories/VeskoStoryAnalyticsService.h"

#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"

namespace salon::game {

// A finished "anna_3" of "anna" is named "Finished" with the categories "Story", "anna", "anna_3",
// in that order.
void VeskoStoryAnalyticsService::Send(const std::string& name, const std::string& first,
                                      const std::string& second) const {
    if (!analytics_) return;
    analytics_->SendEvent(core::analytics_events::DesignEvent(
        name, std::nullopt, std::vector<std::string>{CATEGORY, first, second}));
}

// Does not go through Send because it has two categories instead of three.
void VeskoStoryAnalyticsService::SendLoveInterestChosenAnalytics(const std::string& loveInterestName) {
    if (!analytics_) return;
    analytics_->SendEvent(core::analytics_events::DesignEvent(
        loveInterestName, std::nullopt, std::vector<std::string>{CATEGORY, "LoveInterest"}));
}

}  // namespace salon::game
