/*
 * Runs the follow-up to a gems spend through the loading popup's hide hook, or directly when that
 * hook is empty.
 */
#include "salon/game/economy/PremiumCurrencyEventsListener.h"

namespace salon::game::economy {

void PremiumCurrencyEventsListener::OnGemsSpent(int, int, const std::string&) {
    // The callback holds its own copy of the ports, so it does not need this listener to be alive
    // when it runs.
    AfterLoadingPopup([ports = ports_] {
        if (ports.refreshHeaderGems) ports.refreshHeaderGems();
        if (ports.notifyTopMenuGemsSpent) ports.notifyTopMenuGemsSpent();
    });
}

void PremiumCurrencyEventsListener::OnGemsSpentError(int, const std::string&) {
    AfterLoadingPopup([show = ports_.showErrorPopup] {
        if (show) show(ERROR_TITLE_KEY, ERROR_DESCRIPTION_KEY, ERROR_BUTTON_KEY, TEXT_SHEET);
    });
}

void PremiumCurrencyEventsListener::AfterLoadingPopup(std::function<void()> next) {
    if (ports_.hideLoadingPopup)
        ports_.hideLoadingPopup(std::move(next));
    else
        next();
}

}  // namespace salon::game::economy
