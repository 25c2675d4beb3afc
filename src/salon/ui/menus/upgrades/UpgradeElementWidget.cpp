/*
 * Draws one upgrade as a list element and reports clicks on its button. SetData stores the
 * upgrade, Refresh reads it and writes the widgets, and a click leaves through the listener
 * without this class changing the upgrade itself. Nothing is redrawn by SetData, so Refresh has to
 * follow it. With no upgrade set, Refresh, Filter and clicks do nothing.
 */
#include "salon/ui/menus/upgrades/UpgradeElementWidget.h"

#include "core/assets/IAssetProvider.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/TextForm.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/menus/upgrades/IUpgradesMenuEventsListener.h"
#include "salon/ui/menus/upgrades/UpgradeTexts.h"

namespace salon::ui::menus::upgrades {

namespace {

void SetActive(const platform::Ref<platform::ui::CanvasGroup>& group, bool active) {
    if (const auto live = group.Get()) live->gameObject()->SetActive(active);
}

void SetText(const platform::Ref<platform::ui::Text>& label, std::string text) {
    if (const auto live = label.Get()) live->text = std::move(text);
}

// Changes the ASCII letters A to Z only and ignores the locale, so "BigMirror" becomes "bigmirror"
// and other bytes pass through as they are.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

void UpgradeElementWidget::Inject(platform::DiContainer& container) {
    InjectServices(container.TryResolve<IUpgradesMenuEventsListener>(),
                   container.TryResolve<core::assets::IAssetProvider>(),
                   container.TryResolve<platform::Localization>());
}

void UpgradeElementWidget::InjectServices(std::shared_ptr<IUpgradesMenuEventsListener> listener,
                                          std::shared_ptr<core::assets::IAssetProvider> assets,
                                          std::shared_ptr<platform::Localization> localization) {
    listener_ = std::move(listener);
    assets_ = std::move(assets);
    localization_ = std::move(localization);
}

void UpgradeElementWidget::InitializeInternal() {
    if (const auto button = upgradeButton.Get()) button->Initialize();
}

void UpgradeElementWidget::SubscribeToEventsInternal() {
    const auto button = upgradeButton.Get();
    if (!button) return;
    // The callback holds a reference, not this, and does nothing once the widget is gone. The slot
    // keeps the subscription so that unsubscribing can end it.
    buttonClick_ = button->onClick.AddListener([self = platform::RefTo<UpgradeElementWidget>(*this)] {
        if (const auto widget = self.Get()) widget->OnUpgradeButtonClicked();
    });
}

void UpgradeElementWidget::OnUpgradeButtonClicked() {
    if (!upgrade_) return;
    // The purchase may refresh this element; the upgrade is held for the call.
    const auto upgrade = upgrade_;
    if (listener_) listener_->OnUpgradeButtonClicked(upgrade);
    // Played after the listener returns, so any redraw made by the purchase comes first.
    if (const auto particles = sliderParticles.Get()) particles->Play();
}

void UpgradeElementWidget::Filter(rules::eUpgradeSystemType type) {
    const auto owner = gameObject();
    if (!owner || !upgrade_) return;
    const auto own = upgrade_->UpgradeType();
    const bool styleBound = own == rules::eUpgradeSystemType::Hair || own == rules::eUpgradeSystemType::Beard;
    FilteredCutType = type;
    // With Beard as the filter, a Hair element is hidden, while a Beard and a Global one stay
    // visible.
    owner->SetActive(!styleBound || own == type);
}

// Gives the button a name with its index, so index 3 yields "UpgradeElementButton3".
void UpgradeElementWidget::SetButtonName(int index) {
    if (const auto button = upgradeButton.Get())
        button->gameObject()->SetName(std::string(kButtonName) + std::to_string(index));
}

std::string UpgradeElementWidget::Format(const std::string& key, const std::string& argument) const {
    return UpgradeTexts::Format(localization_.get(), key, argument);
}

void UpgradeElementWidget::Refresh() {
    if (!upgrade_) return;
    const auto& upgrade = *upgrade_;
    const auto& record = upgrade.StaticModel();
    const bool unlocked = upgrade.IsUnlocked();
    SetActive(lockedGroup, !unlocked);
    SetActive(unlockedGroup, unlocked);

    // At the top level the button shows its maximum state instead of a price. Interactability is
    // set after either case and needs both conditions, so a locked upgrade keeps its button
    // disabled even if CanLevelUp is true.
    if (const auto button = upgradeButton.Get()) {
        if (upgrade.IsAtMaxLevel())
            button->SetMaxLevel();
        else
            button->SetValue(static_cast<float>(upgrade.GetUpgradeCost()));
        button->SetInteractable(upgrade.CanLevelUp() && unlocked);
    }

    // The icon name uses the key in lower case, while the text keys below use it exactly as the
    // record spells it.
    framework::ShowSprite(assets_.get(), itemImage.Get(),
                          UpgradeTexts::kIconPrefix + Lower(record.localizationKey));
    // Set without notifying, so a redraw doesn't set off the slider's change listeners as a user's
    // drag would.
    if (const auto slider = levelSlider.Get())
        slider->SetValueWithoutNotify(upgrade.GetThresholdExperience());

    const std::string name = UpgradeTexts::Text(localization_.get(), record.localizationKey + "_NAME");
    for (const auto& label : nameLabels) SetText(label, name);
    SetText(levelLabel, Format(UpgradeTexts::kLevelKey, std::to_string(upgrade.Level())));
    // The threshold level is an index into bonusPerThreshold, and the check covers both ends: with
    // three entries, 2 reads the last one, while -1 and 3 give a bonus of 0.
    const int threshold = upgrade.GetThresholdLevel();
    const float bonus = threshold >= 0 && threshold < static_cast<int>(record.bonusPerThreshold.size())
                            ? record.bonusPerThreshold[static_cast<std::size_t>(threshold)]
                            : 0.0f;
    SetText(descriptionLabel, Format(record.localizationKey + "_DESC", platform::ToText(bonus)));
    SetText(nextLevelLabel, Format(UpgradeTexts::kLevelKey, std::to_string(upgrade.NextThresholdLevel())));
    SetText(nextPercentageLabel, UpgradeTexts::NextBonus(localization_.get(), upgrade.NextThresholdBonus()));
}

}  // namespace salon::ui::menus::upgrades
