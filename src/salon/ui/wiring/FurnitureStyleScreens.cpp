/*
 * Opens, queries and refreshes the furniture-style menu through its controller, and shows or hides
 * the premium offer on the HUD. Controller and HUD are fetched from the UI system at each call. If
 * either is absent the call does nothing, and only a failed attempt to open the menu is logged.
 */
#include "salon/ui/wiring/FurnitureStyleScreens.h"

#include "platform/log/Log.h"
#include "salon/rules/zones/VeskoZoneController.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/hud/VeskoMainMenu.h"
#include "salon/ui/menus/furniture/FurnitureStyleMenuController.h"

namespace salon::ui {

namespace {

// Null both when there is no UI system and when the system has no such controller, so callers need
// a single check.
std::shared_ptr<menus::furniture::FurnitureStyleMenuController> ControllerOf(
    const platform::Ref<framework::VeskoUISystem>& uiSystem) {
    const auto* system = uiSystem.Get();
    return system ? system->Controller<menus::furniture::FurnitureStyleMenuController>() : nullptr;
}

}  // namespace

void FurnitureStyleScreens::ShowFurnitureStyleMenu(rules::VeskoZoneController& zone,
                                                   game::FurnitureStyleMenuOptions options) {
    const auto controller = ControllerOf(uiSystem_);
    if (!controller) {
        platform::Log::Warning("#UI# No furniture style menu to open on zone " + zone.model()->id);
        return;
    }
    // The controller is given shared ownership instead of a bare reference. This requires the zone
    // to be already held by a shared_ptr, as shared_from_this throws std::bad_weak_ptr otherwise.
    // The cast brings the pointer back to the zone's own type.
    controller->ShowMenu(std::static_pointer_cast<rules::VeskoZoneController>(zone.shared_from_this()),
                         std::move(options));
}

bool FurnitureStyleScreens::IsFurnitureStyleMenuVisible() const {
    const auto controller = ControllerOf(uiSystem_);
    return controller && controller->IsVisible();
}

void FurnitureStyleScreens::RefreshFurnitureStyleMenu(bool showBannerOffer) {
    if (const auto controller = ControllerOf(uiSystem_)) controller->Refresh(showBannerOffer);
}

void FurnitureStyleScreens::ShowPremiumOffer(std::shared_ptr<rules::FlashOfferController> offer) {
    const auto* system = uiSystem_.Get();
    if (auto* hud = system ? system->MainMenu<hud::VeskoMainMenu>() : nullptr)
        hud->ShowPremiumOffer(std::move(offer));
}

void FurnitureStyleScreens::HidePremiumOffer() {
    const auto* system = uiSystem_.Get();
    if (auto* hud = system ? system->MainMenu<hud::VeskoMainMenu>() : nullptr) hud->HidePremiumOffer();
}

}  // namespace salon::ui
