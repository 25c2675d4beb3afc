/*
 * Refreshes parts of the interface after the game's state has changed: the header, the open
 * screens, the HUD's upgradeable widget and the shop. Each call walks from the UI system to its
 * target and stops quietly at the first missing link.
 */
#include "salon/ui/wiring/GameScreens.h"

#include <algorithm>

#include "salon/ui/framework/IHeaderWidget.h"
#include "salon/ui/framework/IMenuController.h"
#include "salon/ui/framework/IShopMenuController.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/furniture/FurnitureStyleMenuController.h"
#include "salon/ui/menus/upgrades/UpgradesMenu.h"

namespace salon::ui {

void GameScreens::RefreshHeader() {
    const auto* system = uiSystem_.Get();
    if (auto* header = system ? system->Header() : nullptr) header->Refresh();
}

void GameScreens::RefreshHeaderGems() {
    const auto* system = uiSystem_.Get();
    if (auto* header = system ? system->Header() : nullptr) header->RefreshGems();
}

void GameScreens::RefreshOpenScreens() {
    auto* system = uiSystem_.Get();
    if (!system) return;
    system->RefreshStylesMenu();
    // The buy buttons are refreshed only while this menu is visible; the styles menu above is
    // asked to refresh in any case.
    if (const auto furniture = system->Controller<menus::furniture::FurnitureStyleMenuController>();
        furniture && furniture->IsVisible())
        furniture->RefreshBuyButtons();
    // The whole stack is searched, so an upgrades menu lying under another one is refreshed too.
    // The dynamic_cast gives null for other menu types and for an empty reference, and those
    // entries are skipped.
    for (const auto& menu : system->MenusStack())
        if (auto* upgrades = dynamic_cast<menus::upgrades::UpgradesMenu*>(menu.Get())) upgrades->Refresh();
}

void GameScreens::RefreshUpgradeableWidget() {
    const auto* system = uiSystem_.Get();
    auto* hud = system ? system->MainMenu<hud::VeskoMainMenu>() : nullptr;
    if (auto* widget = hud ? hud->UpgradeableWidgetView() : nullptr) widget->Refresh();
}

void GameScreens::RefreshShop() {
    const auto* system = uiSystem_.Get();
    if (const auto shop = system ? system->Controller<framework::IShopMenuController>() : nullptr)
        shop->Refresh();
}

}  // namespace salon::ui
