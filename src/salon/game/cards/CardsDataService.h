#pragma once

#include <memory>
#include <string>
#include <vector>

#include "modules/cards/Secondary/ICardsDataService.h"

namespace salon::game {
class VeskoGameDynamicModel;
class VeskoGameStaticModel;
}  // namespace salon::game

namespace salon::game::cards {

// The cards of the static game data and the player's card records in the player's server-side state. A
// card the player has never owned gets its record on first ask, at level 0 with no fragments, so a later
// reply merges into the record the card already reads.
class CardsDataService final : public modules::cards::Secondary::ICardsDataService {
  public:
    CardsDataService(std::shared_ptr<const VeskoGameStaticModel> staticModel,
                     std::shared_ptr<VeskoGameDynamicModel> dynamicModel)
        : staticModel_(std::move(staticModel)), dynamicModel_(std::move(dynamicModel)) {}

    // The ids of the static cards table, in table order.
    [[nodiscard]] std::vector<std::string> CardIds() const override;
    // Never null while there is a player state: a missing record is added first.
    [[nodiscard]] std::shared_ptr<const modules::cards::CardDynamicModel> FindCardDynamicModel(
        const std::string& cardId) const override;
    [[nodiscard]] std::shared_ptr<const modules::cards::CardStaticModel> FindCardStaticModel(
        const std::string& cardId) const override;

  private:
    std::shared_ptr<const VeskoGameStaticModel> staticModel_;
    std::shared_ptr<VeskoGameDynamicModel> dynamicModel_;
};

}  // namespace salon::game::cards
