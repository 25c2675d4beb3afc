/*
 * Passes booster events from the game on to the HUD and the booster popup's controller. Both are
 * looked up through the UI system at each call, so no pointer to them is kept between calls. When
 * the system, HUD or controller is absent a notification is dropped, but an action waiting on the
 * popup still runs.
 */
#include "salon/ui/wiring/BoosterScreens.h"

#include "platform/log/Log.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/booster/BoosterPopupController.h"

namespace salon::ui {

using menus::booster::BoosterPopupController;

void BoosterScreens::NotifyNewBooster(std::shared_ptr<rules::VideoBoosterController> booster) {
    const auto system = uiSystem_.Get();
    auto* hud = system ? system->MainMenu<hud::VeskoMainMenu>() : nullptr;
    if (!hud) {
        platform::Log::Warning("#UI# No HUD; the booster tab is not shown");
        return;
    }
    hud->NotifyNewBooster(std::move(booster));
}

void BoosterScreens::OnBoosterClaimed() {
    const auto system = uiSystem_.Get();
    if (const auto popup = system ? system->Controller<BoosterPopupController>() : nullptr)
        popup->OnBoosterClaimed();
}

void BoosterScreens::RunWhenBoosterPopupHidden(std::function<void()> action) {
    const auto system = uiSystem_.Get();
    const auto popup = system ? system->Controller<BoosterPopupController>() : nullptr;
    // With no popup controller there is nothing to wait for, so the action runs at once, inside
    // this call; an empty one is skipped.
    if (popup)
        popup->RunWhenHidden(std::move(action));
    else if (action)
        action();
}

}  // namespace salon::ui
