/*
 * Shows a money amount that counts towards each new value. SetAmount ends the running count, then
 * starts a tween from currentAmount_; the tween's completion writes its target back into
 * currentAmount_, which is where the next count begins.
 */
#include "salon/ui/hud/counters/CurrencyWidget.h"

#include "core/assets/IAssetProvider.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/objects/World.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "salon/rules/utilities/MoneyUtils.h"
#include "salon/ui/framework/ShowSprite.h"

namespace salon::ui::hud {

void CurrencyWidget::Inject(platform::DiContainer& container) {
    tweens_.Inject(container);
    assetProvider_ = container.TryResolve<core::assets::IAssetProvider>();
    localization_ = container.TryResolve<platform::Localization>();
}

void CurrencyWidget::InitializeInternal() { currentAmount_ = 0; }

void CurrencyWidget::DisposeInternal() {
    // Must come before the reset below, because completing the count writes its target into
    // currentAmount_ and would undo the zero.
    StopCount();
    currentAmount_ = 0;
    onButtonClicked.RemoveAllListeners();
}

void CurrencyWidget::SubscribeToEventsInternal() {
    if (auto* button = addButton.Get()) {
        // Captures a Ref rather than this, so a click that arrives after the widget is gone does
        // nothing.
        addClick_ = button->onClick.AddListener([self = platform::RefTo<CurrencyWidget>(*this)] {
            if (auto* widget = self.Get()) widget->onButtonClicked.Invoke();
        });
    }
}

void CurrencyWidget::UnSubscribeToEventsInternal() { addClick_.Unsubscribe(); }

void CurrencyWidget::SetCurrencyType(const std::string& type) {
    framework::ShowSprite(assetProvider_.get(), currencyIcon.Get(), ICON_PREFIX + type);
}

void CurrencyWidget::SetAmount(double amount) {
    // Completing the running count lands it on its amount, so the new count starts there.
    StopCount();
    auto* tweens = tweens_.Get(*this);
    // Without a tween manager the amount is shown at once; without localization the label keeps
    // its text, but the amount is still remembered.
    if (!tweens || !localization_) {
        currentAmount_ = amount;
        if (auto* label = amountLabel.Get(); label && localization_)
            label->text = rules::MoneyUtils::ToReadableMoney(*localization_, amount);
        return;
    }
    count_ = rules::MoneyUtils::DOMoney(*tweens, localization_, amountLabel, currentAmount_, amount,
                                        COUNT_DURATION);
    count_->SetTarget(this, std::weak_ptr<const platform::Object>(shared_from_this()));
    count_->OnComplete([self = platform::RefTo<CurrencyWidget>(*this), amount] {
        if (auto* widget = self.Get()) widget->currentAmount_ = amount;
    });
}

void CurrencyWidget::StopCount() {
    // Passing true completes the tween instead of dropping it. If 0 to 100 is running when 250
    // arrives, currentAmount_ becomes 100 and the new count runs from 100 to 250.
    if (count_ && count_->IsActive()) count_->Kill(true);
    count_.reset();
}

}  // namespace salon::ui::hud
