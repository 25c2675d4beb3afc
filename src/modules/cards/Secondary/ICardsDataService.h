#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/cards/CardDynamicModel.h"
#include "modules/cards/CardStaticModel.h"

namespace modules::cards::Secondary {

// The card definitions and the player's card state.
class ICardsDataService {
  public:
    virtual ~ICardsDataService() = default;
    [[nodiscard]] virtual std::vector<std::string> CardIds() const = 0;
    // Null when the player holds no state for that card.
    [[nodiscard]] virtual std::shared_ptr<const CardDynamicModel> FindCardDynamicModel(
        const std::string& cardId) const = 0;
    // Null when no card has that id.
    [[nodiscard]] virtual std::shared_ptr<const CardStaticModel> FindCardStaticModel(
        const std::string& cardId) const = 0;
};

}  // namespace modules::cards::Secondary
