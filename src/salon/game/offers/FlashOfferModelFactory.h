#pragma once

#include <memory>

#include "salon/rules/offers/Secondary/IFlashOfferModelFactory.h"

namespace salon::game::offers {

// A zone premium-style model for a record of that type; none for any other type.
class FlashOfferModelFactory final : public rules::Secondary::IFlashOfferModelFactory {
  public:
    [[nodiscard]] std::shared_ptr<rules::FlashOfferModel> Create(
        const std::shared_ptr<const rules::FlashOfferStaticModel>& staticModel) override;
};

}  // namespace salon::game::offers
