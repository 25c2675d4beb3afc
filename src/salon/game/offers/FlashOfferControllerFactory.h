#pragma once

#include <memory>

#include "platform/di/ContainerHandle.h"
#include "salon/rules/offers/Secondary/IFlashOfferControllerFactory.h"

namespace salon::game::offers {

// The controller of a model's offer type, its services taken from the scene container.
class FlashOfferControllerFactory final : public rules::Secondary::IFlashOfferControllerFactory {
  public:
    explicit FlashOfferControllerFactory(platform::ContainerHandle container)
        : container_(std::move(container)) {}

    [[nodiscard]] std::shared_ptr<rules::FlashOfferController> Create(
        const std::shared_ptr<rules::FlashOfferModel>& model) override;

  private:
    platform::ContainerHandle container_;
};

}  // namespace salon::game::offers
