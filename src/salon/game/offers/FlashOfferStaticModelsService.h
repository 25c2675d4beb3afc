#pragma once

#include <memory>

#include "salon/rules/offers/Secondary/IFlashOfferStaticModelsService.h"

namespace salon::game {
class VeskoGameStaticModel;
}

namespace salon::game::offers {

// The offers of the salon's "flashOffers" table, read afresh on every call.
class FlashOfferStaticModelsService final : public rules::Secondary::IFlashOfferStaticModelsService {
  public:
    explicit FlashOfferStaticModelsService(std::shared_ptr<const VeskoGameStaticModel> staticModel)
        : staticModel_(std::move(staticModel)) {}

    [[nodiscard]] const StaticModels& flashOffers() const override;

  private:
    std::shared_ptr<const VeskoGameStaticModel> staticModel_;
    mutable StaticModels records_;
};

}  // namespace salon::game::offers
