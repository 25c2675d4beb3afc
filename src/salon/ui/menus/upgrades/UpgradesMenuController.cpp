/*
 * Runs the upgrade screen from opening to saving. Show fills the view and opens it, a press on an
 * upgrade button spends the money, raises the level, reports it and refreshes the view, and the
 * view's close event leads to the save. The isDirty_ flag links these steps: Show clears it, a
 * purchase sets it, and closing saves only while it is set.
 */
#include "salon/ui/menus/upgrades/UpgradesMenuController.h"

#include <string>
#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "data/save/ISaveService.h"
#include "platform/di/DiContainer.h"
#include "salon/game/root/GameSystem.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/rules/zones/upgrades/UpgradeController.h"

namespace salon::ui::menus::upgrades {

void UpgradesMenuController::Inject(platform::DiContainer& container) {
    MenuController::Inject(container);
    services_.currency = container.TryResolve<rules::ICurrencyService>();
    services_.save = container.TryResolve<data::save::ISaveService>();
    services_.gameRoot = container.TryResolve<game::root::GameSystem>();
    services_.analytics = container.TryResolve<core::analytics_events::IAnalyticsProvider>();
}

void UpgradesMenuController::Show(rules::UpgradeableZoneController& zone) {
    // The zone must already be owned by a shared_ptr, or shared_from_this throws. The cast
    // restores the derived type and so selects the other overload, whose returned sequence is
    // dropped here.
    Show(std::static_pointer_cast<rules::UpgradeableZoneController>(zone.shared_from_this()));
}

platform::tween::SequencePtr UpgradesMenuController::Show(
    std::shared_ptr<rules::UpgradeableZoneController> zone) {
    isDirty_ = false;
    if (const auto view = menu.Get()) {
        // Data is bound and refreshed before ShowMenu, so the menu opens with the new zone's
        // content.
        view->SetData(std::move(zone));
        view->Refresh();
    }
    return ShowMenu();
}

void UpgradesMenuController::OnUpgradeButtonClicked(
    const std::shared_ptr<rules::UpgradeController>& upgrade) {
    if (!upgrade) return;
    isDirty_ = true;
    // The button is interactable only while the level is affordable and open, so nothing is re-checked.
    if (services_.currency)
        services_.currency->SpendMoney(static_cast<double>(upgrade->GetUpgradeCost()), kItemType,
                                       rules::eCurrencyConcept::Unknown);
    // The cost above is read and spent before this call, while the upgrade is still at its old
    // level. The event and the refresh come after it, so both see the new level.
    upgrade->LevelUp();
    SendUpgradeEvent(*upgrade);
    if (const auto view = menu.Get()) view->Refresh();
}

void UpgradesMenuController::SendUpgradeEvent(const rules::UpgradeController& upgrade) const {
    if (!services_.analytics) return;
    const auto zone = upgrade.ParentZone();
    if (!zone) return;
    // The event carries the sum over the whole zone, not the level of the upgrade just bought:
    // levels 2, 0 and 3 are sent as "5". An upgrade without a parent zone sends nothing.
    int levels = 0;
    if (const auto* upgrades = zone->Upgrades())
        for (const auto& [id, each] : upgrades->Upgrades()) levels += each->Level();
    const core::analytics_events::DesignEvent event(
        std::to_string(levels), std::nullopt, std::vector<std::string>{"Zone", zone->model()->id, "Upgrade"});
    services_.analytics->SendEvent(event);
}

void UpgradesMenuController::SubscribeToEventsInternal() {
    const auto view = menu.Get();
    if (!view) return;
    // The view stores this listener, so it holds the controller weakly and does not keep it alive.
    // The controller itself must be owned by a shared_ptr for shared_from_this to work.
    closeClick_ = view->onCloseButtonClicked.AddListener(
        [self = std::weak_ptr(std::static_pointer_cast<UpgradesMenuController>(shared_from_this()))](
            core::ui::Menu&) {
            if (const auto controller = self.lock()) controller->OnMenuClosed();
        });
}

void UpgradesMenuController::OnMenuClosed() {
    if (!isDirty_) return;
    const auto root = services_.gameRoot.Get();
    // Returns before the flag is cleared, so the purchase still counts as unsaved after a
    // cut-scene blocks the save. Without a game root, no cut-scene is assumed.
    if (root && root->IsCutsceneRunning) return;
    // Saved once: a second close request during the closing transition has nothing new to save.
    isDirty_ = false;
    if (services_.save) services_.save->Save({});
}

}  // namespace salon::ui::menus::upgrades
