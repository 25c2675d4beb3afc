/*
 * Answers bonus lookups from the shared static model, with an empty id list and null records when
 * there is no model.
 */
#include "salon/game/economy/VeskoBonusStaticModelsService.h"

#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::economy {

std::vector<std::string> VeskoBonusStaticModelsService::BonusStaticIds() const {
    std::vector<std::string> ids;
    if (!staticModel_) return ids;
    // The ids are copied, so the caller's list does not depend on the table.
    for (const auto& [id, record] : staticModel_->bonuses) ids.push_back(id);
    return ids;
}

std::shared_ptr<const modules::bonus::BonusStaticModel> VeskoBonusStaticModelsService::GetStaticModel(
    const std::string& id) const {
    return staticModel_ ? staticModel_->GetBonus(id) : nullptr;
}

}  // namespace salon::game::economy
