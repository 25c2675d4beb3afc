/*
 * Ties the salon's screens to the core menu stack, the header, the HUD and the 3D camera. Inject
 * resolves the screen controllers from one table, whose order InitializeInternal and
 * DisposeInternal then follow. As menus open and close, the four OnMenu hooks compare the moving
 * menu with the one beneath it to decide whether the camera, HUD and header must be switched off
 * or brought back. The tick turns an Escape press that no menu has taken into a quit confirmation,
 * which goes through the choice prompt installed by Inject.
 */
#include "salon/ui/framework/VeskoUISystem.h"

#include <array>

#include "core/ui/BaseWidget.h"
#include "core/ui/FilteredInputModule.h"
#include "core/ui/InputConstants.h"
#include "core/ui/Menu.h"
#include "modules/camera/Primary/ICameraService.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/ApplicationState.h"
#include "platform/input/Input.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "salon/rules/events/IGameplayEventsListener.h"
#include "salon/rules/zones/UpgradeableZoneController.h"
#include "salon/ui/framework/IHeaderWidget.h"
#include "salon/ui/framework/IMarketingMenuController.h"
#include "salon/ui/framework/IMenuController.h"
#include "salon/ui/framework/IQuestMenuController.h"
#include "salon/ui/framework/IStaffMenuController.h"
#include "salon/ui/framework/IStylesMenuController.h"
#include "salon/ui/framework/IUpgradesMenuController.h"
#include "salon/ui/framework/IVeskoMainMenu.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/framework/popups/ChoicePopupController.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"
#include "salon/ui/framework/popups/GenericPopupController.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"
#include "salon/ui/framework/popups/ReviewPopupController.h"

namespace salon::ui::framework {

namespace {

using core::ui::Menu;
using platform::Log;

constexpr const char* kSheet = "UI";

// Resolves a controller bound under its own class and returns it as the common interface, so that
// it fits the same table column as NamedController.
template <class TController>
std::shared_ptr<IMenuController> ControllerOf(platform::DiContainer& container) {
    return container.TryResolve<TController>();
}

// A screen controller the screens' installer bound under the field's name.
template <const char* Field>
std::shared_ptr<IMenuController> NamedController(platform::DiContainer& container) {
    // The name in the row is also the binding's identifier, so renaming a field constant without
    // changing the installer's binding makes the lookup miss.
    return container.TryResolve<IMenuController>(Field);
}

// Every screen's controller in the order it is initialised and disposed.
constexpr std::array kControllerRows{
    ControllerRow{VeskoUISystem::kOptionsMenuController,
                  NamedController<VeskoUISystem::kOptionsMenuController>},
    ControllerRow{VeskoUISystem::kStatsMenuController, NamedController<VeskoUISystem::kStatsMenuController>},
    ControllerRow{VeskoUISystem::kStylesMenuController,
                  NamedController<VeskoUISystem::kStylesMenuController>},
    ControllerRow{VeskoUISystem::kStoryMenuController, NamedController<VeskoUISystem::kStoryMenuController>},
    ControllerRow{VeskoUISystem::kFurnitureStyleMenuController,
                  NamedController<VeskoUISystem::kFurnitureStyleMenuController>},
    ControllerRow{VeskoUISystem::kUpgradesMenuController,
                  NamedController<VeskoUISystem::kUpgradesMenuController>},
    ControllerRow{VeskoUISystem::kLoveInterestMenuController,
                  NamedController<VeskoUISystem::kLoveInterestMenuController>},
    ControllerRow{VeskoUISystem::kShopController, NamedController<VeskoUISystem::kShopController>},
    ControllerRow{VeskoUISystem::kWelcomeMenuController,
                  NamedController<VeskoUISystem::kWelcomeMenuController>},
    ControllerRow{VeskoUISystem::kStaffMenuController, NamedController<VeskoUISystem::kStaffMenuController>},
    ControllerRow{"choicePopupController", ControllerOf<ChoicePopupController>},
    ControllerRow{VeskoUISystem::kBoosterPopupController,
                  NamedController<VeskoUISystem::kBoosterPopupController>},
    ControllerRow{VeskoUISystem::kGachaMenuController, NamedController<VeskoUISystem::kGachaMenuController>},
    ControllerRow{"loadingPopupController", ControllerOf<LoadingPopupController>},
    ControllerRow{"errorPopupController", ControllerOf<ErrorPopupController>},
    ControllerRow{"genericPopupController", ControllerOf<GenericPopupController>},
    ControllerRow{"reviewPopupController", ControllerOf<ReviewPopupController>},
    ControllerRow{kQuestMenuController, NamedController<kQuestMenuController>},
    ControllerRow{kMarketingMenuController, NamedController<kMarketingMenuController>},
};

// What the UI system does that waits on a screen of later work.
constexpr std::array<std::string_view, 0> kPendingHooks{};

}  // namespace

// Beyond what the base copies, only the header reference is carried over. The services, the
// controllers and the HUD listener are not taken from the other system; a copy gets its services
// and controllers through its own injection.
VeskoUISystem::VeskoUISystem(const VeskoUISystem& other) : Cloneable(other), header_(other.header_) {}

void VeskoUISystem::Inject(platform::DiContainer& container) {
    UISystem::Inject(container);
    InjectDependencies(container.TryResolveRef<modules::camera::Primary::ICameraService>(),
                       container.TryResolveRef<rules::IGameplayEventsListener>(),
                       container.TryResolve<platform::Localization>());
    std::vector<std::shared_ptr<IMenuController>> controllers;
    for (const ControllerRow& row : kControllerRows) {
        // An unbuilt row is passed over here and reported by NotBuiltEntries instead.
        if (!row.built()) continue;
        auto controller = row.resolve(container);
        // Leaves unbound controllers out, so the list handed on holds no null pointers.
        // InitializeInternal and DisposeInternal rely on that, as they call each entry without a
        // check.
        if (!controller) continue;
        // Three controllers are also kept under their specific interfaces, because opening the
        // upgrades menu for a zone and refreshing a visible menu are called through those. A
        // controller that does not implement the expected interface casts to null, and the
        // matching calls then treat it as absent.
        if (row.field == kUpgradesMenuController)
            SetUpgradesMenuController(std::dynamic_pointer_cast<IUpgradesMenuController>(controller));
        if (row.field == kStylesMenuController)
            SetStylesMenuController(std::dynamic_pointer_cast<IStylesMenuController>(controller));
        if (row.field == kStaffMenuController)
            SetStaffMenuController(std::dynamic_pointer_cast<IStaffMenuController>(controller));
        controllers.push_back(std::move(controller));
    }
    SetControllers(std::move(controllers));
    // The prompt is installed only when a choice popup is bound; without it ShowCloseGamePopup
    // logs an error. It holds the controller weakly, so the prompt does not keep the popup alive,
    // and a request made after the popup is gone is dropped.
    if (auto choice = container.TryResolve<ChoicePopupController>()) {
        SetChoicePrompt([choice = std::weak_ptr(choice)](const ChoiceRequest& request) {
            const auto live = choice.lock();
            if (!live) return;
            live->ShowMenu({.title = request.title,
                            .message = request.message,
                            .rejectButtonText = request.rejectText,
                            .acceptButtonText = request.acceptText},
                           request.onConfirm);
        });
    }
}

void VeskoUISystem::InjectDependencies(platform::Ref<modules::camera::Primary::ICameraService> cameraService,
                                       platform::Ref<rules::IGameplayEventsListener> gameplayEventsListener,
                                       std::shared_ptr<platform::Localization> localization) {
    cameraService_ = std::move(cameraService);
    gameplayEventsListener_ = std::move(gameplayEventsListener);
    localization_ = std::move(localization);
}

std::vector<ControllerRow> VeskoUISystem::Rows() { return {kControllerRows.begin(), kControllerRows.end()}; }

// Lists what is still to be built, each entry prefixed with the system's name. The pending hooks
// array is empty at present, so entries can come only from controller rows that are not built.
std::vector<std::string> VeskoUISystem::NotBuiltEntries() {
    std::vector<std::string> marked;
    for (const ControllerRow& row : kControllerRows)
        if (!row.built()) marked.push_back("UI system: " + std::string(row.field));
    for (const std::string_view hook : kPendingHooks) marked.push_back("UI system: " + std::string(hook));
    return marked;
}

// Without an upgrades controller the request is only logged, so callers need not check for one
// first.
void VeskoUISystem::ShowUpgradesMenu(rules::UpgradeableZoneController& zone) {
    if (upgradesMenuController_) {
        upgradesMenuController_->Show(zone);
        return;
    }
    Log::Info("#UI# Upgrades menu requested for zone " + zone.model()->id +
              "; no upgrades menu in this build");
}

// The cast yields null both when there is no main menu and when it is not a salon HUD; either way
// the event is dropped silently.
void VeskoUISystem::NotifyNewEvent(const std::string& iconName, const std::string& text, bool showAlert) {
    if (auto* hud = dynamic_cast<IVeskoMainMenu*>(mainMenu_.Get()))
        hud->NotifyNewEvent(iconName, text, showAlert);
}

void VeskoUISystem::RefreshAlertIcons() {
    if (auto* hud = dynamic_cast<IVeskoMainMenu*>(mainMenu_.Get())) hud->RefreshAlertIcons();
}

void VeskoUISystem::RefreshStylesMenu() {
    if (stylesMenuController_) stylesMenuController_->RefreshWhenVisible();
}

void VeskoUISystem::RefreshStaffMenu() {
    if (staffMenuController_) staffMenuController_->RefreshWhenVisible();
}

void VeskoUISystem::RefreshUpgradeMarkers() {
    if (auto* hud = dynamic_cast<IVeskoMainMenu*>(mainMenu_.Get())) hud->RefreshUpgradeableWidgetWhenActive();
}

// The back of the stack is the top-most menu. The result can be null for an empty stack, so
// callers have to check it.
Menu* VeskoUISystem::CurrentMenu() const { return menusStack_.empty() ? nullptr : menusStack_.back().Get(); }

// With the stack A, B, C this returns B, the menu directly under the top; with fewer than two
// entries it returns null.
Menu* VeskoUISystem::NextMenuInStack() const {
    return menusStack_.size() < 2 ? nullptr : menusStack_[menusStack_.size() - 2].Get();
}

IHeaderWidget* VeskoUISystem::Header() const { return dynamic_cast<IHeaderWidget*>(header_.Get()); }

void VeskoUISystem::InitializeInternal() {
    // A repeated call does nothing until DisposeInternal clears the flag, so the header, HUD and
    // controllers are not initialised twice.
    if (isInitialized_) return;
    if (const auto header = header_.Get()) header->Initialize();
    if (const auto main = mainMenu_.Get()) {
        main->Initialize();
        // The top bar shows the save's numbers from the moment the HUD first appears.
        mainMenuShown_ = main->onShow.AddListener([this](core::ui::Menu&) {
            if (IHeaderWidget* header = Header()) header->Refresh();
        });
    }
    for (const auto& controller : controllers_) controller->Initialize();
    isInitialized_ = true;
}

void VeskoUISystem::DisposeInternal() {
    if (!isInitialized_) return;
    if (const auto header = header_.Get()) header->Dispose();
    // The listener captures a plain pointer to this system, so it has to be removed here, before
    // the HUD is disposed and before the system can go away.
    mainMenuShown_.Unsubscribe();
    if (const auto main = mainMenu_.Get()) main->Dispose();
    // Controllers are disposed in the same order as they were initialised, not in reverse.
    for (const auto& controller : controllers_) controller->Dispose();
    isInitialized_ = false;
}

// The quit confirmation needs three things in the same tick: Escape went down, the input filter
// lets the back key through, and no menu is top-most.
void VeskoUISystem::TickInternal(float deltaTime) {
    if (const auto header = header_.Get()) header->Tick(deltaTime);
    // The core has already handed the key to the top-most menu; a menu it closed locked the filter.
    if (BackKeyWentDown() && FilterAllowsBackKey() && !topMostMenu_) ShowCloseGamePopup();
}

bool VeskoUISystem::BackKeyWentDown() const {
    const auto* input = input_.Get(*this);
    return input && input->GetKeyDown(platform::KeyCode::Escape);
}

// The filter can restrict input to one named object. The back key passes when there is no filter,
// when the name is empty, or when it is the back button's own name; another name, such as that of
// a single highlighted button, blocks it.
bool VeskoUISystem::FilterAllowsBackKey() const {
    const auto module = InputModule.Get();
    if (!module || !module->clickableObject) return true;
    return module->clickableObject->empty() ||
           *module->clickableObject == core::ui::InputConstants::BACK_BUTTON_NAME;
}

// Falls back to the key itself when there is no localization, so the popup still has some text to
// show.
std::string VeskoUISystem::Text(const char* key) const {
    return localization_ ? localization_->Get(key, kSheet) : std::string(key);
}

void VeskoUISystem::ShowCloseGamePopup() {
    if (!choicePrompt_) {
        Log::Error("#UI# VeskoUISystem has no choice popup; the quit confirmation cannot open");
        return;
    }
    ChoiceRequest request{Text("UI_QUIT_TITLE"), Text("UI_QUIT_DESC"), Text("UI_NO"), Text("UI_YES"), {}};
    // The confirmation may be answered much later, so it holds a reference that is looked up at
    // that moment; if the system is gone by then, accepting does nothing.
    request.onConfirm = [self = platform::RefTo<VeskoUISystem>(*this)] {
        if (const auto system = self.Get()) system->OnQuitGameConfirmButtonClicked();
    };
    choicePrompt_(request);
}

void VeskoUISystem::OnQuitGameConfirmButtonClicked() {
    auto* application = application_.Get(*this);
    if (!application) {
        Log::Error("#UI# VeskoUISystem is in no running application; nothing to quit");
        return;
    }
    application->Quit();
}

void VeskoUISystem::ShowMainMenuInstantly() {
    if (const auto main = mainMenu_.Get()) main->ShowInstantly();
}

// Switches the HUD's object off directly and does not go through the menu's own hide, whereas
// ShowMainMenuInstantly does use the menu's ShowInstantly.
void VeskoUISystem::HideMainMenuInstantly() {
    const auto main = mainMenu_.Get();
    if (const auto object = main ? main->gameObject() : nullptr) object->SetActive(false);
}

// True only where a covering screen meets one that does not cover the 3D view. If two covering
// screens are stacked, opening or closing the upper one gives false, so the camera stays hidden
// until the lower one closes. No next menu, or one that is not a VeskoMenu, counts as not
// covering.
bool VeskoUISystem::HideCameraIsValid(const VeskoMenu& currentMenu, const Menu* nextMenu) {
    if (!currentMenu.HideCamera()) return false;
    const auto* next = dynamic_cast<const VeskoMenu*>(nextMenu);
    if (!next) return true;
    return !next->HideCamera();
}

// Only a covering screen without a header can hide it. Over another covering screen that has no
// header either, the result is false because the header is already hidden; over a covering screen
// that shows the header, or over one that leaves the 3D view visible, it is true.
bool VeskoUISystem::HideHeaderIsValid(const VeskoMenu& currentMenu, const Menu* nextMenu) {
    if (!currentMenu.HideCamera() || currentMenu.ShowHeader()) return false;
    const auto* next = dynamic_cast<const VeskoMenu*>(nextMenu);
    if (!next) return true;
    return next->ShowHeader() || !next->HideCamera();
}

void VeskoUISystem::OnMenuShowStarted(Menu& menu) {
    (void)menu;
    if (auto* hud = dynamic_cast<IVeskoMainMenu*>(mainMenu_.Get())) hud->SlideOutStoriesTab();
}

// The camera and HUD go off only once the opening has finished, so they stay in place behind the
// screen while it animates in. The shown menu is on top of the stack by now, so the comparison is
// with the one below it. The gameplay listener is told first, even for menus that are not
// VeskoMenu.
void VeskoUISystem::OnMenuShowFinished(Menu& menu) {
    if (const auto listener = gameplayEventsListener_.Get()) listener->OnMenuOpen(menu);
    const auto* shown = dynamic_cast<const VeskoMenu*>(&menu);
    if (!isInitialized_ || !shown) return;
    const Menu* under = NextMenuInStack();
    if (HideCameraIsValid(*shown, under)) {
        if (const auto camera = cameraService_.Get()) camera->HideCamera();
        HideMainMenuInstantly();
    }
    if (HideHeaderIsValid(*shown, under)) {
        if (IHeaderWidget* header = Header()) header->Hide();
    }
}

// Mirrors OnMenuShowFinished with the same two tests, but at the start of the closing, so that the
// camera, HUD and header are already back while the screen animates out. Both hooks must keep
// using the same tests, or something hidden on opening would not be restored.
void VeskoUISystem::OnMenuHideStarted(Menu& menu) {
    const auto* hidden = dynamic_cast<const VeskoMenu*>(&menu);
    if (!isInitialized_ || !hidden) return;
    // The core has popped the menu already: the top is the menu it uncovers.
    const Menu* uncovered = CurrentMenu();
    if (HideCameraIsValid(*hidden, uncovered)) {
        if (const auto camera = cameraService_.Get()) camera->ShowCamera();
        ShowMainMenuInstantly();
    }
    if (HideHeaderIsValid(*hidden, uncovered)) {
        if (IHeaderWidget* header = Header()) header->Show();
    }
}

// The listener hears of the closing only at its end, after the view behind the menu was restored
// in OnMenuHideStarted.
void VeskoUISystem::OnMenuHideFinished(Menu& menu) {
    if (const auto listener = gameplayEventsListener_.Get()) listener->OnMenuClosed(menu);
}

}  // namespace salon::ui::framework
