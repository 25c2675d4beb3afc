#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/engine/InjectedService.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/Subscription.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace core::assets {
class IAssetProvider;
}
namespace platform {
class Localization;
namespace tween {
class Tween;
}
}  // namespace platform

namespace salon::ui::hud {

// A currency counter of the top bar: the currency's icon, its amount counted up (or down) to each new
// value in the short money format, and an add button whose click it passes on.
//
// A new amount while a count still runs first completes that count, so the label always ends on the
// newest amount and counts on from the one before it.
class CurrencyWidget : public platform::Cloneable<CurrencyWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "CurrencyWidget";
    static constexpr const char* ICON_PREFIX = "icon_";
    static constexpr float COUNT_DURATION = 0.2f;

    platform::Ref<platform::ui::Text> amountLabel;
    platform::Ref<platform::ui::Image> currencyIcon;
    platform::Ref<core::ui::ButtonBase> addButton;

    // Raised by a click on the add button.
    platform::ui::UiEvent<> onButtonClicked;

    template <class V>
    void Describe(V& v) {
        v("_amountLabel", amountLabel);
        v("_currencyIcon", currencyIcon);
        v("_addButton", addButton);
    }

    CurrencyWidget() = default;
    // Settings only: a copy counts from 0 and has no services.
    CurrencyWidget(const CurrencyWidget& other)
        : Cloneable(other),
          amountLabel(other.amountLabel),
          currencyIcon(other.currencyIcon),
          addButton(other.addButton) {}

    void Inject(platform::DiContainer& container) override;

    // The icon becomes the sprite "icon_" + type.
    void SetCurrencyType(const std::string& type);
    // Counts the label from the amount last counted to up to `amount` over 0.2 s (out-quad).
    void SetAmount(double amount);
    // The amount the counter last finished counting to.
    [[nodiscard]] double CurrentAmount() const { return currentAmount_; }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    void StopCount();

    std::shared_ptr<core::assets::IAssetProvider> assetProvider_;
    std::shared_ptr<const platform::Localization> localization_;
    std::shared_ptr<platform::tween::Tween> count_;
    platform::Subscription addClick_;
    double currentAmount_ = 0;
    platform::InjectedService<platform::tween::TweenManager> tweens_;
};

}  // namespace salon::ui::hud
