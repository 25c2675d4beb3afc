#pragma once

#include <memory>

#include "platform/di/ContainerHandle.h"
#include "platform/objects/Ref.h"
#include "salon/game/cutscenes/ICutSceneScreens.h"

namespace platform {
class Localization;
}

namespace salon::ui {

namespace framework {
class VeskoUISystem;
}

// The cut-scenes' and stories' screens as the UI system holds them. The cover, the popups' controllers and
// the love-interest and furniture-style menus are looked up at each call: they are bound after this port.
class CutSceneScreens final : public game::cutscenes::ICutSceneScreens {
  public:
    CutSceneScreens(platform::Ref<framework::VeskoUISystem> uiSystem, platform::ContainerHandle container,
                    std::shared_ptr<platform::Localization> localization)
        : uiSystem_(std::move(uiSystem)), container_(container), localization_(std::move(localization)) {}

    void HideAllMenus() override;
    void ShowMainMenu() override;
    void HideMainMenu() override;
    void ShowHeader() override;
    void HideHeader() override;
    void RefreshMainMenu() override;
    void NotifyNewEvent(const std::string& iconName, const std::string& text, bool showAlert) override;
    void ShowBlackCover(float duration, std::function<void()> onFinished) override;
    void HideCover(float duration, std::function<void()> onFinished) override;
    void ShowMessagePopup(const std::string& titleKey, const std::string& textKey,
                          const std::string& buttonKey, const std::string& iconName) override;
    void AskForReview() override;
    // False when the menu is not bound.
    bool ShowLoveInterestMenu(std::function<void()> onHide) override;
    bool ShowFurnitureStyleMenu(rules::VeskoZoneController& zone, std::function<void()> onSelected,
                                bool followCamera, bool useZoneZoom) override;

  private:
    [[nodiscard]] std::string Text(const std::string& key, const char* sheet) const;

    platform::Ref<framework::VeskoUISystem> uiSystem_;
    platform::ContainerHandle container_;
    std::shared_ptr<platform::Localization> localization_;
};

}  // namespace salon::ui
