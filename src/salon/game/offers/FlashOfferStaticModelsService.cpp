/*
 * Copies the non-null offers of the static game data into a map by id.
 */
#include "salon/game/offers/FlashOfferStaticModelsService.h"

#include "salon/game/root/VeskoGameStaticModel.h"

namespace salon::game::offers {

const FlashOfferStaticModelsService::StaticModels& FlashOfferStaticModelsService::flashOffers() const {
    // Callers get a reference to this member, so a new call empties and refills what an earlier
    // caller still holds.
    records_.clear();
    if (staticModel_)
        for (const auto& [id, record] : staticModel_->flashOffers)
            if (record) records_.emplace(id, record);
    return records_;
}

}  // namespace salon::game::offers
