/*
 * Turns a style controller's answers into cached flags, and those into shown groups, sprites and a
 * badge. Refresh reads the controller and ApplyGroups shows the flags; nothing updates by itself,
 * so the owner sets Style and calls Refresh again when the style or what it can afford changes. A
 * press runs Select, which refreshes this element and raises onSelected; deselecting the other
 * elements is left to the listener.
 */
#include "salon/ui/menus/styles/StyleElementWidget.h"

#include "core/assets/IAssetProvider.h"
#include "platform/di/DiContainer.h"
#include "salon/rules/styles/IStylesSystem.h"
#include "salon/rules/styles/StyleController.h"
#include "salon/ui/framework/ShowSprite.h"
#include "salon/ui/menus/styles/StyleTexts.h"

namespace salon::ui::menus::styles {

namespace {

void SetActive(const std::vector<platform::Ref<platform::GameObject>>& groups, bool active) {
    for (const auto& group : groups)
        if (const auto live = group.Get()) live->SetActive(active);
}

void SetActive(const platform::Ref<platform::GameObject>& group, bool active) {
    if (const auto live = group.Get()) live->SetActive(active);
}

}  // namespace

// Copies the wired references only. Services, Style, Index, onSelected and the cached flags start
// at their defaults in a clone, so it must be injected and given a style; a new reference field
// has to be added here as well as in Describe.
StyleElementWidget::StyleElementWidget(const StyleElementWidget& other)
    : Cloneable(other),
      starsWidgets(other.starsWidgets),
      categoryWidgets(other.categoryWidgets),
      selectedStyleImages(other.selectedStyleImages),
      notSelectedStyleImages(other.notSelectedStyleImages),
      selectedGroup(other.selectedGroup),
      notSelectedGroup(other.notSelectedGroup),
      builtGroups(other.builtGroups),
      notBuiltGroups(other.notBuiltGroups),
      upgradeableGroups(other.upgradeableGroups),
      notUpgradeableGroups(other.notUpgradeableGroups),
      buyableGroups(other.buyableGroups),
      notBuyableGroups(other.notBuyableGroups),
      notBuyableLockImages(other.notBuyableLockImages),
      newStyleBadge(other.newStyleBadge) {}

void StyleElementWidget::Inject(platform::DiContainer& container) {
    ButtonBase::Inject(container);
    InjectServices(container.TryResolve<core::assets::IAssetProvider>(),
                   container.TryResolve<rules::IStylesSystem>());
}

void StyleElementWidget::InjectServices(std::shared_ptr<core::assets::IAssetProvider> assets,
                                        std::shared_ptr<rules::IStylesSystem> stylesSystem) {
    assets_ = std::move(assets);
    stylesSystem_ = std::move(stylesSystem);
}

void StyleElementWidget::InitializeInternal() {
    for (const auto& stars : starsWidgets)
        if (const auto live = stars.Get()) live->Initialize();
    for (const auto& category : categoryWidgets)
        if (const auto live = category.Get()) live->Initialize();
    // The element is looked up again at the press through the reference, so a press after it is
    // gone does nothing.
    press_ = onClick.AddListener([self = platform::RefTo<StyleElementWidget>(*this)] {
        if (const auto element = self.Get()) element->Select();
    });
    // Outside listeners must be added after Initialize, or they are dropped here.
    onSelected.RemoveAllListeners();
}

void StyleElementWidget::DisposeInternal() {
    press_.Unsubscribe();
    onSelected.RemoveAllListeners();
    for (const auto& stars : starsWidgets)
        if (const auto live = stars.Get()) live->Dispose();
    for (const auto& category : categoryWidgets)
        if (const auto live = category.Get()) live->Dispose();
}

void StyleElementWidget::Select() {
    if (isSelected_) return;
    isSelected_ = true;
    // Refreshing before the event lets listeners find this element already drawn as selected and
    // its style marked as seen.
    Refresh();
    // The style is held for the call: a listener may rebuild the list.
    const auto style = Style;
    onSelected.Invoke(Index, style);
}

// Without a style the flags and visuals stay as they were.
void StyleElementWidget::Refresh() {
    if (!Style) return;
    const auto& style = *Style;
    category_ = style.Category();
    level_ = style.Level();
    unlocked_ = level_ >= 0;
    availableToUnlock_ = style.CanLevelBeUnlocked(0);
    // Level is -1 while locked, so level_ + 1 asks for the price of level 0, the same level
    // availableToUnlock_ was tested for.
    canBeBought_ = availableToUnlock_ && style.CanPayFormation(level_ + 1);
    canBeUpgraded_ = style.CanLevelBeUnlocked(level_ + 1) && style.CanPayFormation(level_ + 1);
    maxLevel_ = style.IsMaxLevelReached();
    ApplyGroups();

    const std::string icon = StyleTexts::IconName(style.ID());
    for (const auto& image : selectedStyleImages)
        framework::ShowSprite(assets_.get(), image.Get(), icon + kSelectedSuffix);
    for (const auto& image : notSelectedStyleImages) framework::ShowSprite(assets_.get(), image.Get(), icon);

    // Marking comes before the badge line because the badge reads the checked state: a newly
    // selected style loses its badge in this same refresh.
    if (isSelected_ && availableToUnlock_ && stylesSystem_) stylesSystem_->SetStyleChecked(style, true);
    SetActive(newStyleBadge, IsNewStyleBadgeShown());
}

// Without the styles system no style counts as checked, so the badge shows for any style open to
// unlock.
bool StyleElementWidget::IsNewStyleBadgeShown() const {
    return Style && availableToUnlock_ && !(stylesSystem_ && stylesSystem_->IsStyleChecked(*Style));
}

void StyleElementWidget::ApplyGroups() {
    SetActive(selectedGroup, isSelected_);
    SetActive(notSelectedGroup, !isSelected_);
    SetActive(builtGroups, unlocked_);
    SetActive(notBuiltGroups, !unlocked_);
    // Asked past the top, the controller answers for the top level, so canBeUpgraded_ can be true
    // there; maxLevel_ masks it.
    const bool upgradeable = canBeUpgraded_ && !maxLevel_;
    SetActive(upgradeableGroups, upgradeable);
    SetActive(notUpgradeableGroups, !upgradeable);
    SetActive(buyableGroups, canBeBought_);
    SetActive(notBuyableGroups, !canBeBought_);
    // The lock follows availability, not money: a style that is open but too expensive shows the
    // not-buyable groups without the lock.
    for (const auto& lock : notBuyableLockImages)
        if (const auto live = lock.Get()) live->gameObject()->SetActive(!availableToUnlock_);
    for (const auto& stars : starsWidgets)
        if (const auto live = stars.Get()) live->SetStars(level_ + 1);
    for (const auto& category : categoryWidgets)
        if (const auto live = category.Get()) live->SetCategory(category_);
}

}  // namespace salon::ui::menus::styles
