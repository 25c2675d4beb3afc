/*
 * Keeps a copy of the opening result and an index into its prizes, and moves that index past
 * prizes without fragments. SetData and Continue both end in ShowCurrentPrize, which either fills
 * the menu or hides it.
 */
#include "salon/ui/menus/gacha/GachaMenuController.h"

#include <algorithm>

#include "platform/log/Log.h"

namespace salon::ui::menus::gacha {

// The index must be below the number of cards, as it is not checked here; both callers loop within
// that bound.
int GachaMenuController::FragmentsOf(std::size_t prizeIndex) const {
    const auto& card = lastResult_.cards[prizeIndex];
    if (!card) return 0;
    const auto found = lastResult_.cardFragments.find(card->id);
    return found == lastResult_.cardFragments.end() ? 0 : found->second;
}

bool GachaMenuController::SetData(const modules::cards::CardPackOpeningResult& result) {
    lastResult_ = result;
    currentPrizeIndex_ = 0;
    bool anyGained = false;
    // Stops at the first card with fragments, since one is enough to open the screen.
    for (std::size_t i = 0; i < lastResult_.cards.size() && !anyGained; ++i) anyGained = FragmentsOf(i) > 0;
    if (!anyGained) {
        // Closing here would leave the screen, once opened, on the card shown last.
        platform::Log::Info("#UI# Card pack " + result.cardPackId +
                            " gave no card fragments; nothing to show");
        currentPrizeIndex_ = static_cast<int>(lastResult_.cards.size());
        return false;
    }
    ShowCurrentPrize();
    return true;
}

void GachaMenuController::OnContinueButtonClicked() {
    ++currentPrizeIndex_;
    ShowCurrentPrize();
}

void GachaMenuController::ShowCurrentPrize() {
    const int count = static_cast<int>(lastResult_.cards.size());
    // With fragment counts 0, 2, 0, the first call stops at index 1; Continue moves on to 2, skips
    // it and closes the screen.
    while (currentPrizeIndex_ < count) {
        const auto index = static_cast<std::size_t>(currentPrizeIndex_);
        const int total = FragmentsOf(index);
        if (total > 0) {
            if (const auto view = menu.Get()) {
                view->ShowCharacter(lastResult_.cards[index], total);
                view->Refresh();
            }
            return;
        }
        ++currentPrizeIndex_;
    }
    // Further Continue clicks after the end would raise the index each time; this holds it at the
    // card count.
    currentPrizeIndex_ = std::min(currentPrizeIndex_, count);
    (void)HideMenu();
}

}  // namespace salon::ui::menus::gacha
