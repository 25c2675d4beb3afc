#include "salon/game/zones/VeskoZoneStaticModelsService.h"

namespace salon::game::zones {

std::shared_ptr<const modules::zones::ZoneStaticModel> VeskoZoneStaticModelsService::FindZoneStaticModel(
    const std::string& id) const {
    if (!_staticModel) return nullptr;
    return _staticModel->GetZone(id);
}

}  // namespace salon::game::zones
