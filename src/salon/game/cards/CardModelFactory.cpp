/*
 * Wraps the given record in a new card model on each call, handing over its reference without
 * checking for null.
 */
#include "salon/game/cards/CardModelFactory.h"

#include <utility>

namespace salon::game::cards {

std::shared_ptr<modules::cards::CardModel> CardModelFactory::Create(
    std::shared_ptr<const modules::cards::CardStaticModel> staticModel) {
    return std::make_shared<modules::cards::CardModel>(std::move(staticModel));
}

}  // namespace salon::game::cards
