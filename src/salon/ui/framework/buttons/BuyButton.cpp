/*
 * Turns a price into a label text, an interactable state and a label colour. SetValue stores the
 * price and Refresh rechecks the stored one; both go through HasEnoughCurrency, which compares it
 * with the balance held by the currency service. The colour is then picked from the interactable
 * state and the currency. Each injected service may be absent, and every use has a fallback.
 */
#include "salon/ui/framework/buttons/BuyButton.h"

#include <cmath>
#include <string>

#include "core/colors/IColorLibrary.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/TextForm.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/utilities/MoneyUtils.h"

namespace salon::ui::framework {

void BuyButton::Inject(platform::DiContainer& container) {
    ButtonBase::Inject(container);
    colorLibrary_ = container.TryResolve<core::IColorLibrary>();
    currencyService_ = container.TryResolve<rules::ICurrencyService>();
    localization_ = container.TryResolve<platform::Localization>();
}

void BuyButton::SetValue(float value) {
    value_ = value;
    if (const auto label = valueLabel_.Get()) label->text = ReadableMoney(value_);
    SetInteractable(HasEnoughCurrency(value_));
}

bool BuyButton::HasEnoughCurrency(double price) const {
    if (!currencyService_) return false;
    switch (currencyType) {
        case eCurrencyType::MONEY:
            // An exact balance is enough: with 50 owned, a price of 50 passes and 50.5 does not.
            return price <= currencyService_->MoneyAmount();
        case eCurrencyType::GEMS:
            return price <= static_cast<double>(currencyService_->GemsAmount());
    }
    return false;
}

void BuyButton::Refresh() {
    const bool affordable = HasEnoughCurrency(value_);
    if (affordable != Interactable()) SetInteractable(affordable);
}

void BuyButton::OnInteractableSet() {
    ButtonBase::OnInteractableSet();
    if (const auto label = valueLabel_.Get()) label->color = PriceColor();
}

platform::Color BuyButton::PriceColor() const {
    const bool money = currencyType == eCurrencyType::MONEY;
    // An interactable GEMS button looks up gems_available, a disabled one gems_unavailable.
    const char* key = Interactable() ? (money ? kMoneyAvailable : kGemsAvailable)
                                     : (money ? kMoneyUnavailable : kGemsUnavailable);
    return colorLibrary_ ? colorLibrary_->GetAssociatedColor(key) : platform::Color::White();
}

std::string BuyButton::ReadableMoney(double value) const {
    if (localization_) return rules::MoneyUtils::ToReadableMoney(*localization_, value);
    // llround rounds halves away from zero, so 2.5 becomes 3.
    return platform::ToText(static_cast<long long>(std::llround(value)));
}

}  // namespace salon::ui::framework
