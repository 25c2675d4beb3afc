/*
 * Carries out what cut-scenes ask of the screens: it clears and restores menus, header and HUD,
 * covers the view, and opens popups and menus. Menus, header and HUD are reached through the UI
 * system, while covers, popups and the two cut-scene menus are resolved from the container. Both
 * sources are asked afresh at each call and a missing target is tolerated. The cover calls then
 * run their callback themselves, and the menu calls return false, so a scene can learn that
 * nothing will be shown.
 */
#include "salon/ui/wiring/CutSceneScreens.h"

#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "salon/game/root/IGameScreens.h"
#include "salon/game/root/ILoveInterestMenuOpener.h"
#include "salon/ui/framework/ICoverService.h"
#include "salon/ui/framework/IHeaderWidget.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/GenericPopupController.h"
#include "salon/ui/framework/popups/ReviewPopupController.h"
#include "salon/ui/hud/VeskoMainMenu.h"

namespace salon::ui {

void CutSceneScreens::HideAllMenus() {
    auto* system = uiSystem_.Get();
    if (!system) return;
    // As many menus as are open now, top first; a hide takes its menu off the stack at once.
    const std::size_t open = system->MenusStack().size();
    // The count taken beforehand bounds the loop: with three menus open there are at most three
    // hides, even if hiding one opens another. The empty check covers the opposite case, where one
    // hide removes several menus, because back() needs a non-empty stack.
    for (std::size_t i = 0; i < open && !system->MenusStack().empty(); ++i)
        system->HideMenu(system->MenusStack().back());
}

void CutSceneScreens::ShowMainMenu() {
    if (auto* system = uiSystem_.Get()) system->ShowMainMenu();
}

void CutSceneScreens::HideMainMenu() {
    if (auto* system = uiSystem_.Get()) system->HideMainMenu();
}

void CutSceneScreens::ShowHeader() {
    const auto* system = uiSystem_.Get();
    if (auto* header = system ? system->Header() : nullptr) header->Show();
}

void CutSceneScreens::HideHeader() {
    const auto* system = uiSystem_.Get();
    if (auto* header = system ? system->Header() : nullptr) header->Hide();
}

void CutSceneScreens::RefreshMainMenu() {
    const auto* system = uiSystem_.Get();
    if (auto* hud = system ? system->MainMenu<hud::VeskoMainMenu>() : nullptr) hud->Refresh();
}

void CutSceneScreens::NotifyNewEvent(const std::string& iconName, const std::string& text, bool showAlert) {
    if (auto* system = uiSystem_.Get()) system->NotifyNewEvent(iconName, text, showAlert);
}

void CutSceneScreens::ShowBlackCover(float duration, std::function<void()> onFinished) {
    const auto container = container_.Get();
    const auto cover = container ? container->TryResolve<framework::ICoverService>() : nullptr;
    // A cut-scene step may be waiting on onFinished, so without a cover service it is called right
    // away, before this method returns and without the duration being waited out.
    if (cover)
        cover->ShowBlackCover(duration, std::move(onFinished));
    else if (onFinished)
        onFinished();
}

void CutSceneScreens::HideCover(float duration, std::function<void()> onFinished) {
    const auto container = container_.Get();
    const auto cover = container ? container->TryResolve<framework::ICoverService>() : nullptr;
    // Same fallback as in ShowBlackCover: with no service to fade the cover out, the callback runs
    // immediately, so a show and hide pair still completes in order.
    if (cover)
        cover->HideCover(duration, std::move(onFinished));
    else if (onFinished)
        onFinished();
}

// Without a localization the key itself becomes the visible text, so a popup still has something
// to show.
std::string CutSceneScreens::Text(const std::string& key, const char* sheet) const {
    return localization_ ? localization_->Get(key, sheet) : key;
}

void CutSceneScreens::ShowMessagePopup(const std::string& titleKey, const std::string& textKey,
                                       const std::string& buttonKey, const std::string& iconName) {
    const auto container = container_.Get();
    const auto popup = container ? container->TryResolve<framework::GenericPopupController>() : nullptr;
    // The title and text keys are looked up in the "UI" sheet but the button key in "NATIVE", so a
    // new button key has to be added there. The icon name is passed on as it is.
    if (popup)
        popup->ShowMenu(Text(titleKey, "UI"), Text(textKey, "UI"), Text(buttonKey, "NATIVE"), iconName);
}

void CutSceneScreens::AskForReview() {
    const auto container = container_.Get();
    if (const auto review = container ? container->TryResolve<framework::ReviewPopupController>() : nullptr)
        review->AskForReview();
}

bool CutSceneScreens::ShowLoveInterestMenu(std::function<void()> onHide) {
    const auto container = container_.Get();
    auto* menu = container ? container->TryResolveRef<game::ILoveInterestMenuOpener>().Get() : nullptr;
    // On false onHide is destroyed without being called, unlike the cover callbacks, so carrying
    // on with the scene is left to the caller.
    if (!menu) return false;
    menu->ShowMenuWithHideCallback(std::move(onHide));
    return true;
}

bool CutSceneScreens::ShowFurnitureStyleMenu(rules::VeskoZoneController& zone,
                                             std::function<void()> onSelected, bool followCamera,
                                             bool useZoneZoom) {
    const auto container = container_.Get();
    auto* menu = container ? container->TryResolveRef<game::IFurnitureStyleScreens>().Get() : nullptr;
    // As with the love-interest menu, false means that onSelected will not be called.
    if (!menu) return false;
    game::FurnitureStyleMenuOptions options;
    // Set for each menu opened through this port, whatever the caller passes; the camera and zoom
    // flags are the caller's choice.
    options.isCutscene = true;
    options.onSelect = std::move(onSelected);
    options.cameraFollow = followCamera;
    options.zoneZoom = useZoneZoom;
    menu->ShowFurnitureStyleMenu(zone, std::move(options));
    return true;
}

}  // namespace salon::ui
