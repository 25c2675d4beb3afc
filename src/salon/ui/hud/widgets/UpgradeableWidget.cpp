/*
 * Switches the upgrade markers of the zones on and off from one button. A click flips areActive_
 * and runs Refresh, which collects the zones that have a marker view and then sets each marker
 * from the current state. The collected list is kept between refreshes as weak pointers, so the
 * widget does not keep zones alive, and disposal drops it.
 */
#include "salon/ui/hud/widgets/UpgradeableWidget.h"

#include "core/assets/IAssetProvider.h"
#include "modules/zones/Primary/IZonesSystem.h"
#include "platform/di/DiContainer.h"
#include "platform/values/HtmlColor.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/ZoneUpgradesSubController.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"
#include "salon/rules/zones/views/UpgradeableZoneView.h"

namespace salon::ui::hud {

namespace {

// Null when the zone has no view or a view of another type, since dynamic_cast passes null
// through.
rules::UpgradeableZoneView* MarkerViewOf(const rules::UpgradeableZoneController& zone) {
    return dynamic_cast<rules::UpgradeableZoneView*>(zone.View().Get());
}

// Stops at the first upgrade that can level up. A zone without an upgrades controller, and null
// entries in it, count as having none.
bool AnyUpgradeCanLevelUp(const rules::UpgradeableZoneController& zone) {
    const auto* upgrades = zone.Upgrades();
    if (!upgrades) return false;
    for (const auto& [id, upgrade] : upgrades->Upgrades())
        if (upgrade && upgrade->CanLevelUp()) return true;
    return false;
}

}  // namespace

void UpgradeableWidget::Inject(platform::DiContainer& container) {
    ButtonBase::Inject(container);
    InjectDependencies(container.TryResolve<modules::zones::Primary::IZonesSystem>(),
                       container.TryResolve<core::assets::IAssetProvider>());
}

void UpgradeableWidget::InjectDependencies(std::shared_ptr<modules::zones::Primary::IZonesSystem> zonesSystem,
                                           std::shared_ptr<core::assets::IAssetProvider> assetProvider) {
    zonesSystem_ = std::move(zonesSystem);
    assetProvider_ = std::move(assetProvider);
}

void UpgradeableWidget::InitializeInternal() {
    iconColorSelected_ = platform::HtmlColorOr(SELECTED_ICON_COLOR, platform::Color::White());
    click_ = onClick.AddListener([this] { ToggleUpgradeableViews(); });
}

void UpgradeableWidget::DisposeInternal() {
    click_.Unsubscribe();
    upgradeableZones_.clear();
    zonesListed_ = false;
}

void UpgradeableWidget::Refresh() {
    // The zones are listed once. Without a zones system the flag stays false, so a later Refresh
    // tries again. Zones that have no marker view at this point are left out of the list.
    if (!zonesListed_ && zonesSystem_) {
        for (const auto& zone : zonesSystem_->Zones()) {
            auto upgradeable = std::dynamic_pointer_cast<rules::UpgradeableZoneController>(zone);
            if (upgradeable && MarkerViewOf(*upgradeable)) upgradeableZones_.push_back(upgradeable);
        }
        zonesListed_ = true;
    }
    for (const auto& weak : upgradeableZones_) {
        // Both the zone and its view are looked up again on each pass, as either may have gone
        // since the list was made.
        const auto zone = weak.lock();
        auto* view = zone ? MarkerViewOf(*zone) : nullptr;
        if (!view) continue;
        // Hiding first means a zone that no longer qualifies needs no case of its own: one that
        // has stopped being selectable simply stays hidden.
        view->SetUpgradeableWidgetActive(false);
        if (areActive_ && zone->IsSelectable() && AnyUpgradeCanLevelUp(*zone))
            view->SetUpgradeableWidgetActive(true);
    }
}

void UpgradeableWidget::ToggleUpgradeableViews() {
    // Flipped before Refresh, which reads it to decide whether markers may show.
    areActive_ = !areActive_;
    Refresh();
    if (auto* background = background_.Get())
        background->sprite = areActive_ ? SELECTED_BACKGROUND : UNSELECTED_BACKGROUND;
    if (auto* image = icon.Get()) image->color = areActive_ ? iconColorSelected_ : platform::Color::White();
}

}  // namespace salon::ui::hud
