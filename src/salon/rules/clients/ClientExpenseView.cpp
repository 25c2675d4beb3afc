/*
 * Fills and plays the floating bubble that shows one client expense. Initialize stores the expense
 * and the follow rule, Show chooses a layout, sets labels and icon and starts the animation, and
 * the end of the animation reaches the listener as OnViewHide. Show works from what Initialize
 * stored, so each new expense needs Initialize first. The injected services are optional: where
 * one is absent, its step is skipped or a plain fallback is used.
 */
#include "salon/rules/clients/ClientExpenseView.h"

#include "core/formatting/IntExtensions.h"
#include "platform/assets/Sprite.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "platform/log/TextForm.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/values/EnumNames.h"
#include "salon/rules/utilities/StringExtensions.h"

namespace salon::rules {

namespace {

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (const auto live = object.Get()) live->SetActive(active);
}

// Switches the component's whole owning object, not the component alone. A reference to a game
// object takes the non-template overload above instead.
template <class C>
void SetActive(const platform::Ref<C>& component, bool active) {
    if (const auto live = component.Get()) {
        if (const auto owner = live->gameObject()) owner->SetActive(active);
    }
}

void SetText(const platform::Ref<platform::ui::Text>& label, std::string text) {
    if (const auto live = label.Get()) live->text = std::move(text);
}

}  // namespace

// The listener, the expense values, the followed object, the bubble and the tween service are left
// out and start at their defaults, so a copy needs its own Initialize before Show. The other
// services are shared with the source. A new authored field has to be added to this list, or
// copies will lose it.
ClientExpenseView::ClientExpenseView(const ClientExpenseView& other)
    : Cloneable(other),
      moneyAmountText(other.moneyAmountText),
      reputationAmountText(other.reputationAmountText),
      moneyMultiplierText(other.moneyMultiplierText),
      reputationMultiplierText(other.reputationMultiplierText),
      expenseIcon(other.expenseIcon),
      moneyMultiplier(other.moneyMultiplier),
      reputationMultiplier(other.reputationMultiplier),
      assetProvider_(other.assetProvider_),
      soundService_(other.soundService_),
      currencyService_(other.currencyService_),
      cityProperties_(other.cityProperties_),
      localization_(other.localization_) {}

void ClientExpenseView::Inject(platform::DiContainer& container) {
    assetProvider_ = container.TryResolve<core::assets::IAssetProvider>();
    soundService_ = container.TryResolve<core::audio::ISoundService>();
    currencyService_ = container.TryResolve<ICurrencyService>();
    cityProperties_ = container.TryResolve<Secondary::IVeskoCityPropertiesService>();
    localization_ = container.TryResolve<platform::Localization>();
    tweens_.Inject(container);
}

platform::Vector3 ClientExpenseView::Position() const {
    const auto owner = gameObject();
    // Without an owning object the position reads as the zero vector.
    return owner ? owner->transform().position() : platform::Vector3{};
}

void ClientExpenseView::SetPosition(platform::Vector3 position) {
    if (const auto owner = gameObject()) owner->transform().SetPosition(position);
}

void ClientExpenseView::Initialize(std::weak_ptr<IExpenseViewListener> listener, eExpenseCurrency currency,
                                   eExpenseMode mode, int amount,
                                   platform::Ref<platform::GameObject> refTransform) {
    listener_ = std::move(listener);
    currency_ = currency;
    mode_ = mode;
    amount_ = amount;
    // Copied rather than moved, because Follow below still takes over the parameter.
    refTransform_ = refTransform;
    // Keeps to the person's x and z while rising a little on every step.
    bubble_.Follow(std::move(refTransform), [](platform::Vector3 followed, platform::Vector3 current) {
        // The height comes from the bubble's current position and not from the person, so a person
        // moving up or down does not shift it.
        return platform::Vector3{followed.x, current.y + RISE_PER_STEP, followed.z};
    });
}

void ClientExpenseView::Show() {
    // Stops a bubble still playing from an earlier Show before its scale and position are set
    // anew.
    Dispose();
    const auto owner = gameObject();
    if (!owner) return;
    owner->transform().SetLocalScale({0, 0, 0});
    if (const auto reference = refTransform_.Get()) {
        SetPosition(reference->transform().position() + platform::Vector3{0, HEIGHT_ABOVE_PERSON, 0});
    }
    // Only reputation can show the maximum. Without a currency service the limit is unknown, and
    // the plain amount is shown.
    const bool maxReputation = currency_ == eExpenseCurrency::Reputation && currencyService_ &&
                               currencyService_->MaxReputationReached();
    if (maxReputation) {
        ShowMaxReputation();
    } else {
        ShowAmount();
    }
    Animate();
    if (currency_ == eExpenseCurrency::Money && soundService_)
        soundService_->PlaySound(std::string(MONEY_SOUND));
}

void ClientExpenseView::ShowMaxReputation() {
    // The reputation label is reused for the word, and both multiplier objects go off because no
    // amount is being multiplied here.
    SetActive(reputationAmountText, true);
    SetText(reputationAmountText, "MAX");
    SetActive(moneyAmountText, false);
    SetActive(moneyMultiplier, false);
    SetActive(reputationMultiplier, false);
    SetIcon(std::string(MAX_REPUTATION_ICON));
}

// Switches the parts of both currencies, on or off, since the same view may last have shown the
// other currency or the maximum.
void ClientExpenseView::ShowAmount() {
    const bool money = currency_ == eExpenseCurrency::Money;
    const bool multiplied = mode_ != eExpenseMode::Plain;
    // For a currency named Money, Plain mode gives icon_expense_money and any other mode gives
    // icon_expense_money_arrow.
    std::string icon = std::string(ICON_PREFIX) + StringExtensions::ToStringLower(platform::NameOf(
                                                      JsonEnumNames(currency_), currency_, ""));
    if (multiplied) icon += MULTIPLIER_ICON_SUFFIX;
    SetIcon(icon);
    const auto& amountLabel = money ? moneyAmountText : reputationAmountText;
    const auto& multiplierLabel = money ? moneyMultiplierText : reputationMultiplierText;
    SetActive(amountLabel, true);
    SetActive(multiplierLabel, true);
    SetActive(money ? reputationAmountText : moneyAmountText, false);
    SetActive(money ? reputationMultiplierText : moneyMultiplierText, false);
    // The multiplier label is switched on in every mode, but this object only in a multiplied one.
    // In Plain mode MultiplierText is empty, so the label has nothing to show.
    SetActive(money ? moneyMultiplier : reputationMultiplier, multiplied);
    SetActive(money ? reputationMultiplier : moneyMultiplier, false);
    SetText(amountLabel, AmountText());
    SetText(multiplierLabel, MultiplierText());
}

std::string ClientExpenseView::AmountText() const {
    // Without localization the digits are left ungrouped: 1500 becomes +1500.
    const std::string digits = localization_ ? core::IntExtensions::ToDotSeparated(*localization_, amount_)
                                             : std::to_string(amount_);
    return "+" + digits;
}

std::string ClientExpenseView::MultiplierText() const {
    // Takes the city getter as a member pointer, so the three tick modes share one fallback:
    // without city properties the multiplier counts as 1. The value is read when the text is
    // built, not when the expense was stored.
    const auto city = [this](float (Secondary::IVeskoCityPropertiesService::*value)() const) {
        return "x" + platform::ToText(cityProperties_ ? ((*cityProperties_).*value)() : 1.0f);
    };
    using City = Secondary::IVeskoCityPropertiesService;
    switch (mode_) {
        case eExpenseMode::Doubled:
            return "x2";
        case eExpenseMode::Tripled:
            return "x3";
        case eExpenseMode::TickMultiplier1:
            return city(&City::BarTickMultiplier1Value);
        case eExpenseMode::TickMultiplier2:
            return city(&City::BarTickMultiplier2Value);
        case eExpenseMode::TickMultiplier3:
            return city(&City::BarTickMultiplier3Value);
        default:
            return "";
    }
}

void ClientExpenseView::SetIcon(const std::string& name) {
    const auto icon = expenseIcon.Get();
    if (!icon) return;
    const auto sprite = assetProvider_ ? assetProvider_->ProvideResourceByName<platform::Sprite>(
                                             name, false, core::assets::CleanType::ON_EXIT_SCENE)
                                       : nullptr;
    // A missing provider ends up here as well as an unknown name. The icon is then cleared below,
    // so a reused view does not keep the sprite of its previous expense.
    if (!sprite) platform::Log::Warning("#Expenses# No sprite named '" + name + "'");
    icon->sprite = sprite ? sprite->name() : std::string();
}

void ClientExpenseView::Dispose() { bubble_.Stop(); }

void ClientExpenseView::Animate() {
    const auto owner = gameObject();
    auto* tweens = tweens_.Get(*this);
    // Without an owner or a tween manager nothing is played, so this Show brings no OnViewHide
    // call.
    if (!owner || !tweens) return;
    const FloatingBubble::Timing timing{0, GROW_DURATION, platform::tween::Ease::OutBack, HOLD_DURATION,
                                        SHRINK_DURATION};
    // The callback holds a Ref instead of the bare pointer because it runs after this method has
    // returned, when the view may already be gone. The listener is looked up just as late, through
    // its weak pointer.
    const platform::Ref<ClientExpenseView> self(this);
    bubble_.Play(*tweens, *owner, timing, [self] {
        const auto view = self.Get();
        if (!view) return;
        if (const auto listener = view->listener_.lock()) listener->OnViewHide(*view);
    });
}

}  // namespace salon::rules
