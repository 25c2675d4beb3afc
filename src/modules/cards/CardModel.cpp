/*
 * Builds a card's run-time model, with an empty definition standing in for null.
 */
#include "modules/cards/CardModel.h"

#include <utility>

namespace modules::cards {

CardModel::CardModel(std::shared_ptr<const CardStaticModel> definition)
    : staticModel(definition ? std::move(definition) : std::make_shared<const CardStaticModel>()),
      id(staticModel->id) {}

}  // namespace modules::cards
