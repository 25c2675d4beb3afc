#pragma once

#include "modules/cards/CardPackOpeningResult.h"
#include "salon/game/root/IGachaMenuController.h"
#include "salon/ui/framework/MenuController.h"
#include "salon/ui/menus/gacha/GachaMenu.h"
#include "salon/ui/menus/gacha/IGachaMenuEventsListener.h"

namespace salon::ui::menus::gacha {

// Walks the card-pack result screen through an opening's prizes: each prize whose card the pack gave
// fragments is shown in turn, the others are skipped, and Continue after the last one closes the screen.
class GachaMenuController : public framework::MenuController<GachaMenu>,
                            public game::IGachaMenuController,
                            public IGachaMenuEventsListener {
  public:
    // Keeps the result and prepares its first card that gained fragments; with none, it keeps nothing to
    // show, answers false and leaves the screen as it is, so the caller does not open it.
    bool SetData(const modules::cards::CardPackOpeningResult& result) override;
    void Show() override { (void)ShowMenu(); }

    void OnContinueButtonClicked() override;

    [[nodiscard]] const modules::cards::CardPackOpeningResult& LastResult() const { return lastResult_; }
    [[nodiscard]] int CurrentPrizeIndex() const { return currentPrizeIndex_; }

  private:
    // The fragments the pack gave the prize's card; 0 for a prize without a card.
    [[nodiscard]] int FragmentsOf(std::size_t prizeIndex) const;
    // Shows the prize at the index or the next one with fragments, or closes the screen past the last.
    void ShowCurrentPrize();

    modules::cards::CardPackOpeningResult lastResult_;
    int currentPrizeIndex_ = 0;
};

}  // namespace salon::ui::menus::gacha
