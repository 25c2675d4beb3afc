/*
 * Rebuilds the map of upgrade records from the static model on each call, leaving out null
 * records; without a model it is empty.
 */
#include "salon/game/upgrades/UpgradesStaticModelsService.h"

#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::upgrades {

const UpgradesStaticModelsService::StaticModels& UpgradesStaticModelsService::Upgrades() const {
    records_.clear();
    if (staticModel_)
        for (const auto& [id, record] : staticModel_->upgrades)
            if (record) records_.emplace(id, record);
    return records_;
}

}  // namespace salon::game::upgrades
