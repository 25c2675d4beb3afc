#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ui/BaseWidget.h"
#include "core/ui/Menu.h"
#include "core/ui/UISystem.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/RectTransform.h"
#include "salon/game/employees/IStaffScreens.h"
#include "salon/game/styles/IStylesScreens.h"
#include "salon/game/zones/IZoneMenus.h"
#include "salon/ui/framework/ChoiceRequest.h"

namespace modules::camera::Primary {
class ICameraService;
}
namespace platform {
class Localization;
}
namespace salon::rules {
class IGameplayEventsListener;
}

namespace salon::ui::framework {

class IHeaderWidget;
class IMenuController;
class IStaffMenuController;
class IStylesMenuController;
class IUpgradesMenuController;
class VeskoMenu;

// One controller of the UI system, in the order of initialisation and disposal. A row without a resolver is
// a screen not in this build: it is skipped; bringing the screen in means giving its row the resolver.
// The screens' installer binds each screen controller as an IMenuController under its field's name.
struct ControllerRow {
    std::string_view field;
    std::shared_ptr<IMenuController> (*resolve)(platform::DiContainer& container) = nullptr;
    [[nodiscard]] bool built() const { return resolve != nullptr; }
};

// The salon's interface root over the framework's: it holds the top bar and the screens' controllers and
// adds to the menu stack four rules. A screen flagged to hide the camera switches off the world camera and
// the HUD while it is on top, unless the screen under it already did; the header follows such screens
// unless they want it; every screen that opens or closes is reported to the gameplay events listener; and
// the back key with no screen open asks whether to quit.
class VeskoUISystem : public platform::Cloneable<VeskoUISystem, core::ui::UISystem>,
                      public game::zones::IZoneMenus,
                      public game::styles::IStylesScreens,
                      public game::employees::IStaffScreens {
  public:
    static constexpr std::string_view kTypeName = "VeskoUISystem";
    // The names under which the screens' installer binds these controllers as IMenuController.
    static constexpr char kOptionsMenuController[] = "optionsMenuController";
    static constexpr char kStatsMenuController[] = "statsMenuController";
    static constexpr char kUpgradesMenuController[] = "upgradesMenuController";
    static constexpr char kWelcomeMenuController[] = "welcomeMenuController";
    static constexpr char kStylesMenuController[] = "stylesMenuController";
    static constexpr char kBoosterPopupController[] = "boosterPopupController";
    static constexpr char kStaffMenuController[] = "staffMenuController";
    static constexpr char kGachaMenuController[] = "gachaMenuController";
    static constexpr char kShopController[] = "shopController";
    static constexpr char kStoryMenuController[] = "storyMenuController";
    static constexpr char kLoveInterestMenuController[] = "loveInterestMenuController";
    static constexpr char kFurnitureStyleMenuController[] = "furnitureStyleMenuController";
    template <class V>
    void Describe(V& v) {
        UISystem::Describe(v);
        v("_header", header_);
    }

    VeskoUISystem() = default;
    // A copy keeps the authored header; services, controllers and state come with its own injection.
    VeskoUISystem(const VeskoUISystem& other);

    void Inject(platform::DiContainer& container) override;
    using UISystem::InjectDependencies;
    // What the container hands over; tests set them by hand.
    void InjectDependencies(platform::Ref<modules::camera::Primary::ICameraService> cameraService,
                            platform::Ref<rules::IGameplayEventsListener> gameplayEventsListener,
                            std::shared_ptr<platform::Localization> localization);
    // Opens the quit confirmation; none until the choice popup is in the build.
    void SetChoicePrompt(std::function<void(const ChoiceRequest&)> prompt) {
        choicePrompt_ = std::move(prompt);
    }
    // The controllers in their order; the injection fills it from the built rows.
    void SetControllers(std::vector<std::shared_ptr<IMenuController>> controllers) {
        controllers_ = std::move(controllers);
    }
    // The upgrades menu's controller; the injection takes it from its row once the row is built.
    void SetUpgradesMenuController(std::shared_ptr<IUpgradesMenuController> controller) {
        upgradesMenuController_ = std::move(controller);
    }

    // The styles menu's controller; the injection takes it from its row once the row is built.
    void SetStylesMenuController(std::shared_ptr<IStylesMenuController> controller) {
        stylesMenuController_ = std::move(controller);
    }

    // The staff menu's controller; the injection takes it from its row once the row is built.
    void SetStaffMenuController(std::shared_ptr<IStaffMenuController> controller) {
        staffMenuController_ = std::move(controller);
    }

    // Pass to the HUD, when the main menu is the HUD.
    void NotifyNewEvent(const std::string& iconName, const std::string& text, bool showAlert) override;
    void RefreshAlertIcons() override;
    // Passes to the styles menu's controller, when there is one.
    void RefreshStylesMenu() override;
    // Passes to the staff menu's controller, when there is one.
    void RefreshStaffMenu() override;

    // Opens the upgrades menu on the zone through its controller; without one the request is logged.
    void ShowUpgradesMenu(rules::UpgradeableZoneController& zone) override;
    // Passes to the HUD, when the main menu is the HUD.
    void RefreshUpgradeMarkers() override;

    // The UI system's controller of that type, or none.
    template <class TController>
    [[nodiscard]] std::shared_ptr<TController> Controller() const {
        for (const auto& controller : controllers_)
            if (auto typed = std::dynamic_pointer_cast<TController>(controller)) return typed;
        return nullptr;
    }

    // No menu or popup is open over the HUD.
    [[nodiscard]] bool IsOnMainMenu() const { return menusStack_.empty(); }
    [[nodiscard]] core::ui::Menu* CurrentMenu() const;
    // The menu directly under the top one.
    [[nodiscard]] core::ui::Menu* NextMenuInStack() const;
    // The core's main menu when it is of the HUD's type, else none.
    template <class TMainMenu>
    [[nodiscard]] TMainMenu* MainMenu() const {
        return dynamic_cast<TMainMenu*>(mainMenu_.Get());
    }
    [[nodiscard]] IHeaderWidget* Header() const;
    [[nodiscard]] const std::vector<platform::Ref<core::ui::Menu>>& MenusStack() const { return menusStack_; }
    [[nodiscard]] bool IsInitialized() const { return isInitialized_; }

    void ShowCloseGamePopup();
    void ShowMainMenuInstantly();
    // Deactivates the HUD's object only: it stays visible, stays the main menu and goes on being ticked.
    void HideMainMenuInstantly();
    // A hide-camera menu takes away the 3D view and the HUD unless the menu under it already has.
    [[nodiscard]] static bool HideCameraIsValid(const VeskoMenu& currentMenu, const core::ui::Menu* nextMenu);
    // ... and the header too, unless it wants the header itself; when it goes, it gives back what the menu it
    // uncovers does not take away.
    [[nodiscard]] static bool HideHeaderIsValid(const VeskoMenu& currentMenu, const core::ui::Menu* nextMenu);
    void OnQuitGameConfirmButtonClicked();

    // The controller rows in their order.
    [[nodiscard]] static std::vector<ControllerRow> Rows();
    // The rows and hooks not in this build, as "UI system: name".
    [[nodiscard]] static std::vector<std::string> NotBuiltEntries();

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void TickInternal(float deltaTime) override;
    void OnMenuShowStarted(core::ui::Menu& menu) override;
    void OnMenuShowFinished(core::ui::Menu& menu) override;
    void OnMenuHideStarted(core::ui::Menu& menu) override;
    void OnMenuHideFinished(core::ui::Menu& menu) override;

  private:
    [[nodiscard]] bool BackKeyWentDown() const;
    [[nodiscard]] bool FilterAllowsBackKey() const;
    [[nodiscard]] std::string Text(const char* key) const;

    platform::Ref<core::ui::BaseWidget> header_;
    platform::Ref<modules::camera::Primary::ICameraService> cameraService_;
    std::vector<std::shared_ptr<IMenuController>> controllers_;
    std::shared_ptr<IUpgradesMenuController> upgradesMenuController_;
    std::shared_ptr<IStylesMenuController> stylesMenuController_;
    std::shared_ptr<IStaffMenuController> staffMenuController_;
    platform::Ref<rules::IGameplayEventsListener> gameplayEventsListener_;
    std::shared_ptr<platform::Localization> localization_;
    std::function<void(const ChoiceRequest&)> choicePrompt_;
    platform::SubscriptionSlot mainMenuShown_;
    bool isInitialized_ = false;
};

}  // namespace salon::ui::framework
