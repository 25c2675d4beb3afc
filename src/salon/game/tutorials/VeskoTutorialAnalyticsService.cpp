/*
 * Turns tutorial milestones into design events whose categories begin with "Tutorial" and the
 * tutorial id. The public methods pick the name and categories; Send holds the one null check and
 * drops the event without a provider.
 */
#include "salon/game/tutorials/VeskoTutorialAnalyticsService.h"

#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"

namespace salon::game::tutorials {

namespace {

void Send(core::analytics_events::IAnalyticsProvider* provider, std::string name,
          std::vector<std::string> categories) {
    if (!provider) return;
    (void)provider->SendEvent(
        core::analytics_events::DesignEvent(std::move(name), std::nullopt, std::move(categories)));
}

}  // namespace

void VeskoTutorialAnalyticsService::SendTutorialStartedAnalytic(const std::string& id) {
    Send(analyticsProvider_.get(), "Start", {"Tutorial", id});
}

// Steps 0 to 9 get a leading zero: 7 is sent as "07", 12 as "12", and a negative step stays plain,
// such as "-1".
void VeskoTutorialAnalyticsService::SendTutorialStepCompletedAnalytic(const std::string& id, int step) {
    Send(analyticsProvider_.get(), (step >= 0 && step < 10 ? "0" : "") + std::to_string(step),
         {"Tutorial", id, "Steps"});
}

void VeskoTutorialAnalyticsService::SendTutorialFinishedAnalytic(const std::string& id) {
    Send(analyticsProvider_.get(), "Finish", {"Tutorial", id});
}

}  // namespace salon::game::tutorials
