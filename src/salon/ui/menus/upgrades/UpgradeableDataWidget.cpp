/*
 * Fills one row of the zone panel with the bonus of a main upgrade or with up to three category
 * tabs. InitializeInternal puts the row back to its plain state, SetData binds the main upgrade
 * and its colour, AddUpgrade then turns the row into tabs one at a time, and Refresh rewrites the
 * numbers. Whether the object of percentageImage is active decides between the two layouts.
 * SetData has to come before AddUpgrade, because the tabs take their colour from it.
 */
#include "salon/ui/menus/upgrades/UpgradeableDataWidget.h"

#include "core/assets/IAssetProvider.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/values/HtmlColor.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/menus/upgrades/UpgradeTexts.h"

namespace salon::ui::menus::upgrades {

namespace {

// The bonus is a fraction: 0.125 gives 12.5. A null upgrade counts as 0, so an empty slot can be
// summed like any other.
float PercentageOf(const std::shared_ptr<rules::UpgradeController>& upgrade) {
    return upgrade ? upgrade->GetBonusValue() * 100.0f : 0.0f;
}

}  // namespace

void UpgradeableDataWidget::Inject(platform::DiContainer& container) {
    InjectServices(container.TryResolve<core::assets::IAssetProvider>(),
                   container.TryResolve<platform::Localization>());
}

void UpgradeableDataWidget::InitializeInternal() {
    // Undoes what AddUpgrade did, so a row that is used again starts with no tabs taken and its
    // own percentage visible. A categoryIndex_ left at 3 would turn away every later upgrade.
    upgradeZones_ = {};
    categoryIndex_ = 0;
    unparented_ = false;
    decorationColor_ = platform::Color::White();
    if (const auto image = percentageImage.Get()) image->gameObject()->SetActive(true);
    for (const auto& category : categoryWidgets) {
        if (const auto widget = category.Get()) widget->gameObject()->SetActive(false);
    }
}

void UpgradeableDataWidget::SetData(std::shared_ptr<rules::UpgradeController> upgrade, bool unparented) {
    upgrade_ = std::move(upgrade);
    unparented_ = unparented;
    // With null the colour, label and icon stay as they were; the next Refresh counts the family's
    // bonus as 0.
    if (!upgrade_) return;
    const auto& record = upgrade_->StaticModel();
    decorationColor_ = platform::HtmlColorOr(record.dataColor, platform::Color::White());
    if (const auto label = typeLabel.Get()) {
        label->color = decorationColor_;
        label->text = UpgradeTexts::Text(localization_.get(), record.localizationKey + "_LABEL");
    }
    if (const auto image = separatorImage.Get()) image->color = decorationColor_;
    if (const auto image = percentageImage.Get()) image->color = decorationColor_;
    framework::ShowSprite(assets_.get(), typeImage.Get(), record.dataIconName);
    if (const auto label = percentageLabel.Get())
        label->text = UpgradeTexts::Percentage(localization_.get(), OwnPercentage());
}

void UpgradeableDataWidget::AddUpgrade(std::shared_ptr<rules::UpgradeController> upgrade) {
    if (!upgrade) return;
    // Both limits are needed: the slot array is fixed at three, while the wired tab list may be
    // shorter.
    if (categoryIndex_ >= kCategorySlots || categoryIndex_ >= static_cast<int>(categoryWidgets.size())) {
        platform::Log::Error("#Upgrades# No category tab left for upgrade " + upgrade->ID());
        return;
    }
    const auto index = static_cast<std::size_t>(categoryIndex_);
    upgradeZones_[index] = upgrade;
    // The first tab hides the row's own percentage; from then on Refresh leaves percentageLabel
    // alone.
    if (const auto image = percentageImage.Get()) image->gameObject()->SetActive(false);
    if (const auto widget = categoryWidgets[index].Get()) {
        widget->gameObject()->SetActive(true);
        // The tab gets its own bonus alone here. The family's share is added by Refresh, which
        // therefore has to follow.
        widget->Refresh(upgrade->Model()->UpgradeSubSystemType(), PercentageOf(upgrade), decorationColor_);
    }
    // Counts up even when the tab reference is empty, so slot i and tab i stay paired.
    ++categoryIndex_;
}

void UpgradeableDataWidget::Refresh() {
    // With a family bonus of 10 and a category bonus of 5 the tab shows 15, or 5 when unparented.
    // An unparented row's own upgrade also sits in its first tab, so adding it would count it
    // twice.
    const float parent = unparented_ ? 0.0f : OwnPercentage();
    if (PercentageShown()) {
        if (const auto label = percentageLabel.Get())
            label->text = UpgradeTexts::Percentage(localization_.get(), OwnPercentage());
    }
    for (std::size_t i = 0; i < categoryWidgets.size() && i < upgradeZones_.size(); ++i) {
        const auto widget = categoryWidgets[i].Get();
        // A tab that is still inactive has had no upgrade added.
        if (!widget || !widget->gameObject()->activeSelf()) continue;
        widget->Refresh(parent + PercentageOf(upgradeZones_[i]));
    }
}

float UpgradeableDataWidget::OwnPercentage() const { return PercentageOf(upgrade_); }

bool UpgradeableDataWidget::PercentageShown() const {
    const auto image = percentageImage.Get();
    return image && image->gameObject()->activeSelf();
}

}  // namespace salon::ui::menus::upgrades
