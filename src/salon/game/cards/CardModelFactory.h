#pragma once

#include <memory>

#include "modules/cards/Secondary/ICardModelFactory.h"

namespace salon::game::cards {

// The salon's cards are plain card models: the card takes its record's id.
class CardModelFactory final : public modules::cards::Secondary::ICardModelFactory {
  public:
    [[nodiscard]] std::shared_ptr<modules::cards::CardModel> Create(
        std::shared_ptr<const modules::cards::CardStaticModel> staticModel) override;
};

}  // namespace salon::game::cards
