#include "salon/game/economy/CurrencyEventsListener.h"

#include "salon/rules/stories/IStorySystem.h"
#include "salon/rules/styles/IStylesSystem.h"

namespace salon::game::economy {

void CurrencyEventsListener::OnAmountAdded(double, double, const std::string& currencyType,
                                           const std::string&) {
    Call(_ports.refreshHeader);
    if (currencyType == REPUTATION_TYPE) {
        if (const auto stories = _ports.storySystem.lock()) stories->RefreshUnlockedStories();
        if (const auto styles = _ports.stylesSystem.lock()) styles->TrySendNewStyleAvailableEvent();
    }
    Call(_ports.refreshOpenScreens);
    Call(_ports.refreshUpgradeableWidget);
}

void CurrencyEventsListener::OnAmountSpent(double, double, const std::string&, const std::string&) {
    Call(_ports.refreshHeader);
    Call(_ports.refreshOpenScreens);
}

}  // namespace salon::game::economy
