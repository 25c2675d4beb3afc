/*
 * Passes currency changes on to the screens, and to stories and styles when the added currency is
 * reputation. A gain also refreshes the upgradeable widget, which spending leaves alone.
 */
#include "salon/game/economy/CurrencyEventsListener.h"

#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/styles/IStylesSystem.h"

namespace salon::game::economy {

void CurrencyEventsListener::OnAmountAdded(double, double, const std::string& currencyType,
                                           const std::string&) {
    Call(ports_.refreshHeader);
    if (currencyType == REPUTATION_TYPE) {
        // Each lock gives null once its system is gone, and that step is then skipped.
        if (const auto stories = ports_.storySystem.lock()) stories->RefreshUnlockedStories();
        if (const auto styles = ports_.stylesSystem.lock()) styles->TrySendNewStyleAvailableEvent();
    }
    Call(ports_.refreshOpenScreens);
    Call(ports_.refreshUpgradeableWidget);
}

void CurrencyEventsListener::OnAmountSpent(double, double, const std::string&, const std::string&) {
    Call(ports_.refreshHeader);
    Call(ports_.refreshOpenScreens);
}

}  // namespace salon::game::economy
