#pragma once

#include <functional>
#include <memory>
#include <string>

#include "modules/cards/Secondary/ICardsEventsListener.h"

namespace salon::game {
class IBlockingPopups;
class IGachaMenuController;
}  // namespace salon::game

namespace salon::game::cards {

// Ends a card-pack opening on screen: the loading popup goes, then the card-pack result screen opens on
// the result (only when some card gained fragments) or the purchase error popup tells of a failed spin.
class CardsEventsListener final : public modules::cards::Secondary::ICardsEventsListener,
                                  public std::enable_shared_from_this<CardsEventsListener> {
  public:
    static constexpr const char* kSheet = "UI";
    static constexpr const char* kErrorTitle = "UI_CONNECTION_ERROR_TITLE";
    static constexpr const char* kErrorDescription = "UI_PURCHASE_ERROR_DESCRIPTION";
    static constexpr const char* kErrorButton = "UI_ACCEPT";

    // The screens are bound after the game's installers: both are looked up when an opening ends.
    struct Ports {
        std::function<std::shared_ptr<IBlockingPopups>()> popups;
        std::function<std::shared_ptr<IGachaMenuController>()> gachaMenu;
    };

    explicit CardsEventsListener(Ports ports) : ports_(std::move(ports)) {}

    void OnCardPackOpeningPreparationStarted(const std::string& cardPackId) override;
    void OnCardPackOpeningPreparationFinished(const modules::cards::CardPackOpeningResult& result) override;
    void OnCardPackOpeningPreparationFailed(const modules::cards::CardPackOpeningResult& result) override;

  private:
    void ShowResult(const modules::cards::CardPackOpeningResult& result) const;
    [[nodiscard]] std::shared_ptr<IBlockingPopups> Popups() const;

    Ports ports_;
};

}  // namespace salon::game::cards
