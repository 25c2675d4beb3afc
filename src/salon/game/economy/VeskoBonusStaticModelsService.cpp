#include "salon/game/economy/VeskoBonusStaticModelsService.h"

#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::economy {

std::vector<std::string> VeskoBonusStaticModelsService::BonusStaticIds() const {
    std::vector<std::string> ids;
    if (!_staticModel) return ids;
    for (const auto& [id, record] : _staticModel->bonuses) ids.push_back(id);
    return ids;
}

std::shared_ptr<const modules::bonus::BonusStaticModel> VeskoBonusStaticModelsService::GetStaticModel(
    const std::string& id) const {
    return _staticModel ? _staticModel->GetBonus(id) : nullptr;
}

}  // namespace salon::game::economy
