#pragma once

#include <memory>

#include "modules/cards/CardModel.h"

namespace modules::cards::Secondary {

// Makes the run-time model of a card (the game may answer a derived model).
class ICardModelFactory {
  public:
    virtual ~ICardModelFactory() = default;
    [[nodiscard]] virtual std::shared_ptr<CardModel> Create(
        std::shared_ptr<const CardStaticModel> staticModel) = 0;
};

}  // namespace modules::cards::Secondary
