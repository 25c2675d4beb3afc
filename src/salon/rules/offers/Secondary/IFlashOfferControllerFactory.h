#pragma once

#include <memory>

#include "salon/rules/offers/FlashOfferModel.h"

namespace salon::rules {
class FlashOfferController;
}

namespace salon::rules::Secondary {

class IFlashOfferControllerFactory {
  public:
    virtual ~IFlashOfferControllerFactory() = default;
    // Null for an offer the game does not handle.
    [[nodiscard]] virtual std::shared_ptr<FlashOfferController> Create(
        const std::shared_ptr<FlashOfferModel>& model) = 0;
};

}  // namespace salon::rules::Secondary
