/*
 * Answers zone lookups by id from the static game data, with null when the service was built
 * without any.
 */
#include "salon/game/zones/VeskoZoneStaticModelsService.h"

namespace salon::game::zones {

std::shared_ptr<const modules::zones::ZoneStaticModel> VeskoZoneStaticModelsService::FindZoneStaticModel(
    const std::string& id) const {
    if (!staticModel_) return nullptr;
    return staticModel_->GetZone(id);
}

}  // namespace salon::game::zones
