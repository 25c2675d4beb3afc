#pragma once

#include <memory>
#include <string>
#include <utility>

#include "modules/bonus/BonusController.h"
#include "modules/cards/CardModel.h"

namespace modules::cards {

// One card of the registry with the bonus it drives (none when the card names no known bonus).
class CardController {
  public:
    CardController(std::shared_ptr<CardModel> model, std::shared_ptr<bonus::BonusController> bonus)
        : id(model->id), Model(std::move(model)), Bonus(std::move(bonus)) {}
    virtual ~CardController() = default;

    std::string id;
    std::shared_ptr<CardModel> Model;
    std::shared_ptr<bonus::BonusController> Bonus;
};

}  // namespace modules::cards
