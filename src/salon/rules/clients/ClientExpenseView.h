/*
 * Declares the expense view as three groups of state: authored references to labels and icons,
 * injected services, and the values of the expense being shown. Callers work through the
 * IExpenseView overrides, while the private helpers build texts and icon names and the bubble
 * member carries the motion. Cloning takes over the first group and the services, but not the
 * current expense.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/assets/IAssetProvider.h"
#include "core/audio/ISoundService.h"
#include "platform/engine/InjectedService.h"
#include "platform/localization/Localization.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/rendering/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "salon/rules/clients/IExpenseView.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/utilities/FloatingBubble.h"
#include "salon/rules/zones/Secondary/IVeskoCityPropertiesService.h"

namespace salon::rules {

// The amount a client paid, floating over the person it follows: it pops up, holds and shrinks away
// (1.05 s), rising a little while it keeps to the person's x and z, then tells its listener.
class ClientExpenseView : public platform::Cloneable<ClientExpenseView>, public IExpenseView {
  public:
    // Followed by the currency's name in lower case, plus the suffix below in a multiplied mode. A
    // sprite has to exist under each resulting name, or the icon is cleared and a warning logged.
    static constexpr std::string_view ICON_PREFIX = "icon_expense_";
    static constexpr std::string_view MULTIPLIER_ICON_SUFFIX = "_arrow";
    static constexpr std::string_view MAX_REPUTATION_ICON = "icon_global_reputation_gold";
    static constexpr std::string_view MONEY_SOUND = "cash";
    static constexpr float HEIGHT_ABOVE_PERSON = 2.0f;
    // Added once per follow step and not scaled by time here, so the total rise depends on the
    // number of steps: 60 steps lift the bubble by 0.6.
    static constexpr float RISE_PER_STEP = 0.01f;
    // Seconds of the three phases, which add up to the total given above: 0.1 + 0.75 + 0.2 = 1.05.
    static constexpr float GROW_DURATION = 0.1f;
    static constexpr float HOLD_DURATION = 0.75f;
    static constexpr float SHRINK_DURATION = 0.2f;

    ClientExpenseView() = default;
    // Authored fields only: the copy follows nothing and animates nothing.
    ClientExpenseView(const ClientExpenseView& other);

    // Any of these references may be empty or dead, since the code checks each one before using
    // it.
    platform::Ref<platform::ui::Text> moneyAmountText;
    platform::Ref<platform::ui::Text> reputationAmountText;
    platform::Ref<platform::ui::Text> moneyMultiplierText;
    platform::Ref<platform::ui::Text> reputationMultiplierText;
    platform::Ref<platform::rendering::SpriteRenderer> expenseIcon;
    // Switched on only for a multiplied money expense, separately from the label that carries the
    // multiplier's text.
    platform::Ref<platform::GameObject> moneyMultiplier;
    platform::Ref<platform::GameObject> reputationMultiplier;

    [[nodiscard]] platform::Vector3 Position() const override;
    void SetPosition(platform::Vector3 position) override;
    void Initialize(std::weak_ptr<IExpenseViewListener> listener, eExpenseCurrency currency,
                    eExpenseMode mode, int amount, platform::Ref<platform::GameObject> refTransform) override;
    void Show() override;
    // Stops the bubble and nothing else. The expense and the listener stay stored, which lets Show
    // call this first.
    void Dispose() override;
    void Inject(platform::DiContainer& container) override;

    [[nodiscard]] bool IsAnimating() const { return bubble_.IsAnimating(); }
    [[nodiscard]] eExpenseCurrency Currency() const { return currency_; }
    [[nodiscard]] eExpenseMode Mode() const { return mode_; }
    [[nodiscard]] int Amount() const { return amount_; }

    static constexpr std::string_view kTypeName = "ClientExpenseView";
    template <class V>
    void Describe(V& v) {
        // These are the same seven authored fields that the copy constructor takes over; a new one
        // belongs in both places.
        v("moneyAmountText", moneyAmountText);
        v("reputationAmountText", reputationAmountText);
        v("moneyMultiplierText", moneyMultiplierText);
        v("reputationMultiplierText", reputationMultiplierText);
        v("expenseIcon", expenseIcon);
        v("moneyMultiplier", moneyMultiplier);
        v("reputationMultiplier", reputationMultiplier);
    }

  private:
    void ShowMaxReputation();
    void ShowAmount();
    [[nodiscard]] std::string MultiplierText() const;
    [[nodiscard]] std::string AmountText() const;
    void SetIcon(const std::string& name);
    void Animate();

    std::shared_ptr<core::assets::IAssetProvider> assetProvider_;
    std::shared_ptr<core::audio::ISoundService> soundService_;
    std::shared_ptr<ICurrencyService> currencyService_;
    std::shared_ptr<Secondary::IVeskoCityPropertiesService> cityProperties_;
    std::shared_ptr<platform::Localization> localization_;
    // Weak, so the view does not keep its listener alive; one that is gone by the end of the
    // animation is simply not told.
    std::weak_ptr<IExpenseViewListener> listener_;
    eExpenseCurrency currency_ = eExpenseCurrency::Money;
    eExpenseMode mode_ = eExpenseMode::Plain;
    int amount_ = 0;
    // Gives Show the starting position; the bubble has its own reference for following.
    platform::Ref<platform::GameObject> refTransform_;
    FloatingBubble bubble_;
    platform::InjectedService<platform::tween::TweenManager> tweens_;
};

}  // namespace salon::rules
