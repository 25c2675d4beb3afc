/*
 * Looks up the player's funnel name by index in the authored list.
 */
#include "services/analytics/FunnelSystem.h"

namespace services::analytics {

bool FunnelSystem::HasFunnel() const {
    if (!settings_ || !user_) return false;
    // With three names, indexes 0 to 2 qualify.
    return user_->funnel >= 0 && static_cast<std::size_t>(user_->funnel) < settings_->funnelNames.size();
}

std::string FunnelSystem::FunnelId() const {
    return HasFunnel() ? settings_->funnelNames[static_cast<std::size_t>(user_->funnel)] : std::string();
}

}  // namespace services::analytics
