#pragma once

#include <memory>
#include <nlohmann/ordered_map.hpp>
#include <string>
#include <vector>

#include "modules/bonus/Primary/IBonusSystem.h"
#include "modules/cards/Primary/ICardsService.h"
#include "modules/cards/Secondary/ICardModelFactory.h"
#include "modules/cards/Secondary/ICardPacksOpenerService.h"
#include "modules/cards/Secondary/ICardsDataService.h"

namespace modules::cards {

// The card registry: one controller per card id of the data port, in that order, each with its bonus;
// levels and fragments come from the player's server-side state at every refresh.
class CardsService : public Primary::ICardsService {
  public:
    CardsService(std::shared_ptr<bonus::Primary::IBonusSystem> bonusSystem,
                 std::shared_ptr<Secondary::ICardsDataService> dataService,
                 std::shared_ptr<Secondary::ICardPacksOpenerService> openerService,
                 std::shared_ptr<Secondary::ICardModelFactory> modelFactory);

    void Initialize() override;
    void Dispose() override;
    void RefreshCards() override;
    [[nodiscard]] std::shared_ptr<CardController> Find(const std::string& id) const override;
    [[nodiscard]] std::vector<std::shared_ptr<CardController>> Find(const Filter& filter) const override;
    using Primary::ICardsService::Find;
    [[nodiscard]] platform::Task<CardPackOpeningResult> OpenCardsPackAsync(
        const std::string& cardPackId) override;

  private:
    // Null (with a log line) when the card has no definition or the factory makes no model.
    [[nodiscard]] std::shared_ptr<CardController> CreateCard(const std::string& id);
    void RefreshCardData(CardController& controller);

    nlohmann::ordered_map<std::string, std::shared_ptr<CardController>> cards_;
    std::shared_ptr<bonus::Primary::IBonusSystem> bonusSystem_;
    std::shared_ptr<Secondary::ICardsDataService> dataService_;
    std::shared_ptr<Secondary::ICardPacksOpenerService> openerService_;
    std::shared_ptr<Secondary::ICardModelFactory> modelFactory_;
};

}  // namespace modules::cards
