#pragma once

#include <functional>
#include <string>

namespace salon::rules {
class VeskoZoneController;
}

namespace salon::game::cutscenes {

// What cut-scenes and stories reach of the interface; the game's UI binds it. While it is not bound (a game
// without its interface) these steps are skipped, and the menu openers answer false.
class ICutSceneScreens {
  public:
    virtual ~ICutSceneScreens() = default;
    // Hides every menu on the stack, top first; then callers hide the HUD and the header.
    virtual void HideAllMenus() = 0;
    virtual void ShowMainMenu() = 0;
    virtual void HideMainMenu() = 0;
    virtual void ShowHeader() = 0;
    virtual void HideHeader() = 0;
    // The HUD's buttons and badges follow the game's state.
    virtual void RefreshMainMenu() = 0;
    virtual void NotifyNewEvent(const std::string& iconName, const std::string& text, bool showAlert) = 0;
    // The full-screen cover; the callback runs once the fade has ended.
    virtual void ShowBlackCover(float duration, std::function<void()> onFinished) = 0;
    virtual void HideCover(float duration, std::function<void()> onFinished) = 0;
    // The generic message popup with texts of these keys (title and text in "UI", button in "NATIVE").
    virtual void ShowMessagePopup(const std::string& titleKey, const std::string& textKey,
                                  const std::string& buttonKey, const std::string& iconName) = 0;
    // The rate-the-game popup, which declines on its own when it must not show.
    virtual void AskForReview() = 0;
    // The love-interest choice; `onHide` runs when it hides. False when there is no such menu.
    virtual bool ShowLoveInterestMenu(std::function<void()> onHide) = 0;
    // The furniture-style choice for a zone in cut-scene mode, without an offer banner; `onSelected` runs
    // once the player has chosen. False when there is no such menu.
    virtual bool ShowFurnitureStyleMenu(rules::VeskoZoneController& zone, std::function<void()> onSelected,
                                        bool followCamera, bool useZoneZoom) = 0;
};

}  // namespace salon::game::cutscenes
