/*
 * Asks the manager service afresh on each call; without that service no-ads reads as not owned.
 */
#include "salon/game/boosters/VideoNoAdsService.h"

#include "modules/managers/Primary/IManagerService.h"

namespace salon::game::boosters {

bool VideoNoAdsService::HasUnlockedNoAds() const {
    return managers_ && managers_->HasManager(NO_ADS_MANAGER_ID);
}

}  // namespace salon::game::boosters
