/*
 * Rebuilds a map of the marketing records on request, leaving out null ones.
 */
#include "salon/game/economy/MarketingStaticModelService.h"

#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::economy {

const MarketingStaticModelService::StaticModels& MarketingStaticModelService::Marketing() const {
    // The returned reference is to this member, so the next call refills what earlier callers
    // hold.
    records_.clear();
    if (staticModel_)
        for (const auto& [id, record] : staticModel_->marketing)
            if (record) records_.emplace(id, record);
    return records_;
}

}  // namespace salon::game::economy
