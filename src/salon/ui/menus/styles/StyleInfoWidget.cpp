/*
 * Fills a detail panel from one style controller and passes button presses on to the menu's
 * listener. Refresh caches the level and what can be unlocked or paid, switches groups and
 * buttons, then calls RefreshLabels, which relies on that cached level. Level -1 means locked, and
 * level + 1 is the level that the price, bonuses and reputation requirement describe. A press
 * changes nothing here by itself; its result shows at the next Refresh.
 */
#include "salon/ui/menus/styles/StyleInfoWidget.h"

#include "core/assets/IAssetProvider.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/menus/styles/IStylesMenuEventsListener.h"
#include "salon/ui/menus/styles/StyleTexts.h"

namespace salon::ui::menus::styles {

namespace {

void SetInfoActive(const platform::Ref<platform::GameObject>& group, bool active) {
    if (const auto live = group.Get()) live->SetActive(active);
}

void SetInfoActive(const platform::Ref<platform::ui::Image>& image, bool active) {
    if (const auto live = image.Get()) live->gameObject()->SetActive(active);
}

void SetText(const platform::Ref<platform::ui::Text>& label, const std::string& text) {
    if (const auto live = label.Get()) live->text = text;
}

}  // namespace

// A clone gets the child references but no services, listener, style or click subscriptions, so it
// has to be injected and set up like a new widget. A reference added to the class must be added
// here too.
StyleInfoWidget::StyleInfoWidget(const StyleInfoWidget& other)
    : Cloneable(other),
      buyableGroup(other.buyableGroup),
      upgradeableGroup(other.upgradeableGroup),
      trainableGroup(other.trainableGroup),
      starsWidgets(other.starsWidgets),
      categoryWidget(other.categoryWidget),
      upgradeButtons(other.upgradeButtons),
      trainButton(other.trainButton),
      styleBigImage(other.styleBigImage),
      lockImage(other.lockImage),
      checkImage(other.checkImage),
      baseValueLabels(other.baseValueLabels),
      baseReputationLabels(other.baseReputationLabels),
      moneyPercentageLabels(other.moneyPercentageLabels),
      styleNameLabel(other.styleNameLabel),
      unlockRequirementsLabel(other.unlockRequirementsLabel),
      nextStarLabel(other.nextStarLabel),
      timePercentageLabel(other.timePercentageLabel) {}

void StyleInfoWidget::Inject(platform::DiContainer& container) {
    InjectServices(container.TryResolve<core::assets::IAssetProvider>(),
                   container.TryResolve<rules::ICurrencyService>(),
                   container.TryResolve<platform::Localization>());
}

void StyleInfoWidget::InjectServices(std::shared_ptr<core::assets::IAssetProvider> assets,
                                     std::shared_ptr<rules::ICurrencyService> currency,
                                     std::shared_ptr<platform::Localization> localization) {
    assets_ = std::move(assets);
    currency_ = std::move(currency);
    localization_ = std::move(localization);
}

void StyleInfoWidget::InitializeInternal() {
    for (const auto& stars : starsWidgets)
        if (const auto live = stars.Get()) live->Initialize();
    for (const auto& button : upgradeButtons)
        if (const auto live = button.Get()) live->Initialize();
    if (const auto category = categoryWidget.Get()) category->Initialize();
    if (const auto button = trainButton.Get()) button->Initialize();
}

void StyleInfoWidget::DisposeInternal() {
    // The click handlers go first, so none is left on a button while the buttons are disposed.
    clicks_.clear();
    for (const auto& stars : starsWidgets)
        if (const auto live = stars.Get()) live->Dispose();
    for (const auto& button : upgradeButtons)
        if (const auto live = button.Get()) live->Dispose();
    if (const auto category = categoryWidget.Get()) category->Dispose();
    if (const auto button = trainButton.Get()) button->Dispose();
}

void StyleInfoWidget::SubscribeToEventsInternal() {
    // Dropping the old subscriptions first keeps a repeated subscribe from answering one press
    // twice.
    clicks_.clear();
    // The handlers hold a reference that is checked at the press, so they do nothing once the
    // widget is gone.
    const auto self = platform::RefTo<StyleInfoWidget>(*this);
    for (const auto& button : upgradeButtons) {
        if (const auto live = button.Get()) {
            clicks_.emplace_back(live->onClick.AddListener([self] {
                if (const auto widget = self.Get()) widget->OnUpgradeButtonClicked();
            }));
        }
    }
    if (const auto button = trainButton.Get()) {
        clicks_.emplace_back(button->onClick.AddListener([self] {
            if (const auto widget = self.Get()) widget->OnTrainButtonClicked();
        }));
    }
}

void StyleInfoWidget::UnSubscribeToEventsInternal() { clicks_.clear(); }

// Ignored until both a style and a listener are set. Whether the level can be paid for is not
// asked again here: the button's interactable state from the last Refresh is the gate, so Refresh
// must follow a change of money or style.
void StyleInfoWidget::OnUpgradeButtonClicked() {
    // The purchase refreshes this widget; the style is held for the call.
    const auto style = style_;
    if (style && listener_) listener_->OnUpgradeButtonClicked(style);
}

void StyleInfoWidget::OnTrainButtonClicked() {
    // Held for the same reason as in the upgrade handler: the listener may set another style
    // during the call.
    const auto style = style_;
    if (style && listener_) listener_->OnTrainButtonClicked(style);
}

void StyleInfoWidget::Refresh() {
    // With no style the panel keeps showing its previous contents; clearing the style does not
    // blank it.
    if (!style_) return;
    const auto& style = *style_;
    level_ = style.Level();
    category_ = style.Category();
    unlocked_ = level_ >= 0;
    // This covers the unlock condition alone, without the price, and drives the lock and check
    // images; canBeUpgraded_ adds the price and the top-level test.
    canUnlockNextLevel_ = style.CanLevelBeUnlocked(level_ + 1);
    maxLevel_ = style.IsMaxLevelReached();
    // The queries read the top level for any level past it, so at the top the next level would look open
    // and a purchase would take the money for nothing.
    canBeUpgraded_ = !maxLevel_ && canUnlockNextLevel_ && style.CanPayFormation(level_ + 1);
    // A locked style at level -1 gets the cost of level 0, and a style at level 0 the cost of
    // level 1.
    nextPrice_ = style.FormationCost(level_ + 1);

    SetInfoActive(trainableGroup, unlocked_ && maxLevel_);
    const bool upgradeable = unlocked_ && !maxLevel_;
    SetInfoActive(upgradeableGroup, upgradeable);
    // This comes down to locked and not at the top. Level -1 shows buyable, an unlocked level
    // below the top shows upgradeable, and the top level shows trainable, so the three groups
    // never overlap.
    SetInfoActive(buyableGroup, !maxLevel_ && !upgradeable);

    for (const auto& stars : starsWidgets)
        if (const auto live = stars.Get()) live->SetStars(level_ + 1);
    if (const auto category = categoryWidget.Get()) category->SetCategory(category_);

    for (const auto& button : upgradeButtons) {
        if (const auto live = button.Get()) {
            // The price is set even when the button is disabled, so the player still sees what the
            // level costs.
            live->SetValue(nextPrice_);
            live->SetInteractable(canBeUpgraded_);
        }
    }
    // Training depends on the top level alone; money and reputation play no part in this state.
    if (const auto button = trainButton.Get()) button->SetInteractable(maxLevel_);

    framework::ShowSprite(assets_.get(), styleBigImage.Get(),
                          StyleTexts::IconName(style.ID()) + StyleTexts::kBigSuffix);
    // The two images are exact opposites, and a level that is open but too expensive shows the
    // check.
    SetInfoActive(lockImage, !canUnlockNextLevel_);
    SetInfoActive(checkImage, canUnlockNextLevel_);
    RefreshLabels();
}

// Must run after Refresh has checked style_ and set level_: it dereferences the style without a
// test and uses the level for the bonuses and the requirement.
void StyleInfoWidget::RefreshLabels() {
    const auto& style = *style_;
    const auto* texts = localization_.get();
    const std::string baseValue =
        StyleTexts::Format(texts, kBaseValueKey, StyleTexts::Number(texts, style.GetBaseMoney()));
    for (const auto& label : baseValueLabels) SetText(label, baseValue);
    const std::string baseReputation =
        StyleTexts::Format(texts, kBaseReputationKey, StyleTexts::Number(texts, style.GetBaseReputation()));
    for (const auto& label : baseReputationLabels) SetText(label, baseReputation);
    // Bonuses are those of the next level: at level 0 the labels show what level 1 gives.
    const std::string money = StyleTexts::Percentage(texts, style.GetMoneyBonus(level_ + 1));
    for (const auto& label : moneyPercentageLabels) SetText(label, money);
    SetText(timePercentageLabel, StyleTexts::Percentage(texts, style.GetSpeedBonus(level_ + 1)));
    SetText(styleNameLabel, StyleTexts::Name(texts, style.ID()));

    // Without the currency service reputation counts as 0, so a requirement above 0 reads as not
    // met.
    const int reputation = currency_ ? currency_->ReputationAmount() : 0;
    const int needed = style.UnlockReputationPoints(level_ + 1);
    const std::string neededText = StyleTexts::Number(texts, static_cast<float>(needed));
    // Equality counts as met. With 50 needed, 50 reputation picks the met text and hides the
    // next-star label below, while 49 picks the other text and shows it.
    SetText(unlockRequirementsLabel,
            StyleTexts::Format(texts, needed <= reputation ? kUnlockAtMetKey : kUnlockAtKey, neededText));
    SetText(nextStarLabel, StyleTexts::Format(texts, kNextStarKey, neededText));
    // The text is set even when the label is then hidden. This test is the exact opposite of the
    // one that picks the met key, so the two labels always agree.
    if (const auto label = nextStarLabel.Get()) label->gameObject()->SetActive(needed > reputation);
}

}  // namespace salon::ui::menus::styles
