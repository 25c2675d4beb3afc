/*
 * Copies the non-null multiplier records of the static model into a member map and returns a
 * reference to it.
 */
#include "salon/game/economy/ProfitsMultiplierStaticModelsService.h"

#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::economy {

const ProfitsMultiplierStaticModelsService::StaticModels&
ProfitsMultiplierStaticModelsService::ProfitsMultipliers() const {
    // Emptying first keeps records dropped from the table from lingering.
    records_.clear();
    if (staticModel_)
        for (const auto& [id, record] : staticModel_->profitsMultipliers)
            if (record) records_.emplace(id, record);
    return records_;
}

}  // namespace salon::game::economy
