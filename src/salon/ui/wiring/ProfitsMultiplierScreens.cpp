/*
 * Tells the HUD when the reputation multiplier starts and ends. The HUD is looked up at each call,
 * and an event that arrives while there is none is dropped, not replayed later.
 */
#include "salon/ui/wiring/ProfitsMultiplierScreens.h"

#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/hud/VeskoMainMenu.h"

namespace salon::ui {

namespace {
// Null when either the UI system or its main menu is missing, so both handlers need just one
// check.
hud::VeskoMainMenu* Hud(const platform::Ref<framework::VeskoUISystem>& uiSystem) {
    const auto system = uiSystem.Get();
    return system ? system->MainMenu<hud::VeskoMainMenu>() : nullptr;
}
}  // namespace

void ProfitsMultiplierScreens::OnReputationMultiplierActivated() {
    if (auto* hud = Hud(uiSystem_)) hud->OnReputationMultiplierActivated();
}

void ProfitsMultiplierScreens::OnReputationMultiplierDeactivated() {
    if (auto* hud = Hud(uiSystem_)) hud->OnReputationMultiplierDeactivated();
}

}  // namespace salon::ui
