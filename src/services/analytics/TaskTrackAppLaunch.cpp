/*
 * Passes the user id to the analytics first, then builds and hands over the daily session event,
 * and completes whichever of the optional collaborators are there.
 */
#include "services/analytics/TaskTrackAppLaunch.h"

#include <map>

#include "core/analytics_events/IAnalyticsProvider.h"
#include "data/account/UserModel.h"
#include "data/gamedata/IGameStaticModel.h"
#include "platform/di/DiContainer.h"
#include "services/analytics/AttributionAnalyticsProvider.h"

namespace services::analytics {

void TaskTrackAppLaunch::Inject(platform::DiContainer& container) {
    Task::Inject(container);
    analyticsController_ = container.TryResolve<core::analytics_events::IAnalyticsProvider>();
    gameStaticModel_ = container.TryResolve<data::gamedata::IGameStaticModel>();
    userModel_ = container.TryResolve<data::account::UserModel>();
    attributionProvider_ = container.TryResolve<AttributionAnalyticsProvider>();
}

void TaskTrackAppLaunch::DoStart() {
    if (analyticsController_ && gameStaticModel_)
        analyticsController_->SetUserId(gameStaticModel_->LocalUserId());
    // Without the user model the day's first session can't be told, so no event is built.
    if (userModel_ && userModel_->isfirstSessionOfDay && attributionProvider_)
        (void)attributionProvider_->SendEvent(BuildSessionEvent());
    Complete();
}

core::analytics_events::DesignEvent TaskTrackAppLaunch::BuildSessionEvent() const {
    std::map<std::string, std::string> amounts;
    if (gameStaticModel_) {
        for (const auto& id : gameStaticModel_->Resources()) {
            // Resources the account lacks stay in the map as 0: with ids a and b and 5 of a held,
            // the result is a = "5", b = "0". Without a user model each amount is "0"; without
            // static data the map is empty.
            int amount = 0;
            if (userModel_) {
                const auto held = userModel_->resources.find(id);
                if (held != userModel_->resources.end()) amount = held->second.Value();
            }
            amounts[id] = std::to_string(amount);
        }
    }
    return core::analytics_events::DesignEvent(kSessionEventName, std::move(amounts), std::nullopt, 0.0f);
}

}  // namespace services::analytics
