/*
 * Builds the changeable model around a static offer record; for a null result the offer system
 * leaves that offer out.
 */
#pragma once

#include <memory>

#include "salon/rules/offers/FlashOfferModel.h"

namespace salon::rules::Secondary {

class IFlashOfferModelFactory {
  public:
    virtual ~IFlashOfferModelFactory() = default;
    [[nodiscard]] virtual std::shared_ptr<FlashOfferModel> Create(
        const std::shared_ptr<const FlashOfferStaticModel>& staticModel) = 0;
};

}  // namespace salon::rules::Secondary
