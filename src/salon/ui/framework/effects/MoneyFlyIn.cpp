/*
 * Hands the money to the effects service together with the callback, or credits it directly when
 * there is no such service.
 */
#include "salon/ui/framework/effects/MoneyFlyIn.h"

#include <utility>

#include "platform/log/Log.h"
#include "salon/game/root/IResourcesEffectsService.h"
#include "salon/rules/currency/ICurrencyService.h"

namespace salon::ui::framework {

void MoneyFlyIn::Fly(game::root::IResourcesEffectsService* effects, rules::ICurrencyService* currency,
                     double amount, const std::string& what, std::function<void()> onArrived) {
    if (effects) {
        effects->AddMoneyAnimated(amount, platform::Vector2{0, 0}, kItemType,
                                  rules::eCurrencyConcept::Unknown, std::move(onArrived));
        // The service now owns both the credit and the callback; going on would pay the amount
        // twice.
        return;
    }
    platform::Log::Warning("#UI# No resources effects; " + what + " is credited at once");
    if (currency) currency->AddMoney(amount, kItemType, rules::eCurrencyConcept::Unknown);
    // Runs after the credit, so the callback already sees the new balance.
    if (onArrived) onArrived();
}

}  // namespace salon::ui::framework
