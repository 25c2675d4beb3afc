/*
 * Passes marketing changes to the screens: the campaign state goes to the HUD's marketing button,
 * and a refresh request goes to the marketing menu's controller. Both are looked up at each call,
 * and a state sent while the HUD or button is missing is not stored here for later.
 */
#include "salon/ui/wiring/MarketingScreens.h"

#include "salon/ui/framework/IMarketingMenuController.h"
#include "salon/ui/framework/IMenuController.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/hud/VeskoMainMenu.h"

namespace salon::ui {

void MarketingScreens::SetCampaignActivation(bool isActive) {
    const auto system = uiSystem_.Get();
    auto* hud = system ? system->MainMenu<hud::VeskoMainMenu>() : nullptr;
    if (auto* button = hud ? hud->MarketingWidgetView() : nullptr) button->SetCampaignActivation(isActive);
}

void MarketingScreens::RefreshMarketingMenuButtons() {
    const auto system = uiSystem_.Get();
    if (const auto menu = system ? system->Controller<framework::IMarketingMenuController>() : nullptr)
        menu->RefreshAllButtons();
}

}  // namespace salon::ui
