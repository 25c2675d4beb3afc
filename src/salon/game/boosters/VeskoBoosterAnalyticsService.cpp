/*
 * Wraps the event name and booster type in a design event without a value and sends it; without a
 * provider the event is silently dropped.
 */
#include "salon/game/boosters/VeskoBoosterAnalyticsService.h"

#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"

namespace salon::game::boosters {

void VeskoBoosterAnalyticsService::Send(const std::string& name, const std::string& type) const {
    if (!analytics_) return;
    analytics_->SendEvent(
        core::analytics_events::DesignEvent(name, std::nullopt, std::vector<std::string>{CATEGORY, type}));
}

}  // namespace salon::game::boosters
