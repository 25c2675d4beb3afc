#include "salon/game/economy/PremiumCurrencyEventsListener.h"

namespace salon::game::economy {

void PremiumCurrencyEventsListener::OnGemsSpent(int, int, const std::string&) {
    AfterLoadingPopup([ports = _ports] {
        if (ports.refreshHeaderGems) ports.refreshHeaderGems();
        if (ports.notifyTopMenuGemsSpent) ports.notifyTopMenuGemsSpent();
    });
}

void PremiumCurrencyEventsListener::OnGemsSpentError(int, const std::string&) {
    AfterLoadingPopup([show = _ports.showErrorPopup] {
        if (show) show(ERROR_TITLE_KEY, ERROR_DESCRIPTION_KEY, ERROR_BUTTON_KEY, TEXT_SHEET);
    });
}

void PremiumCurrencyEventsListener::AfterLoadingPopup(std::function<void()> next) {
    if (_ports.hideLoadingPopup)
        _ports.hideLoadingPopup(std::move(next));
    else
        next();
}

}  // namespace salon::game::economy
