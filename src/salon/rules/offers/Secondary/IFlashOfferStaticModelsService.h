#pragma once

#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>

#include "salon/rules/offers/FlashOfferStaticModel.h"

namespace salon::rules::Secondary {

class IFlashOfferStaticModelsService {
  public:
    using StaticModels = nlohmann::ordered_map<std::string, std::shared_ptr<const FlashOfferStaticModel>>;

    virtual ~IFlashOfferStaticModelsService() = default;
    // The offers of the game data by id, in table order.
    [[nodiscard]] virtual const StaticModels& flashOffers() const = 0;
};

}  // namespace salon::rules::Secondary
