/*
 * Binds the salon's screens into a DiContainer by walking a constant table, kRows. Each row pairs
 * a name with a function that takes the installer and the container; most of these functions are
 * stamped out from the View, Controller and ScreenController templates. View rows bind objects
 * already set on the installer, controller rows have the container make single objects, and the
 * port rows at the end wrap the UI system in the interfaces that game code asks for.
 * InstallBindings runs the rows from top to bottom, so the place of a row in the table is its
 * place in the binding order.
 */
#include "salon/ui/wiring/VeskoUIInstaller.h"

#include <array>

#include "core/ui/UISystem.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "salon/game/zones/IZoneMenus.h"
#include "salon/ui/dialog/DialogGameInstaller.h"
#include "salon/ui/framework/CoverGameInstaller.h"
#include "salon/ui/framework/popups/BlockingPopups.h"
#include "salon/ui/framework/popups/ChoicePopupController.h"
#include "salon/ui/framework/popups/ErrorPopupController.h"
#include "salon/ui/framework/popups/GenericPopupController.h"
#include "salon/ui/framework/popups/LoadingPopupController.h"
#include "salon/ui/framework/popups/ReviewPopupController.h"
#include "salon/ui/menus/booster/BoosterPopupController.h"
#include "salon/ui/menus/furniture/FurnitureStyleMenuController.h"
#include "salon/ui/menus/gacha/GachaMenuController.h"
#include "salon/ui/menus/loveinterest/LoveInterestMenuController.h"
#include "salon/ui/menus/marketing/MarketingMenuController.h"
#include "salon/ui/menus/options/OptionsMenuController.h"
#include "salon/ui/menus/quests/QuestMenuController.h"
#include "salon/ui/menus/shop/ShopMenuController.h"
#include "salon/ui/menus/staff/StaffMenuController.h"
#include "salon/ui/menus/stats/StatsMenuController.h"
#include "salon/ui/menus/story/StoryMenuController.h"
#include "salon/ui/menus/styles/StylesMenuController.h"
#include "salon/ui/menus/upgrades/UpgradesMenuController.h"
#include "salon/ui/menus/welcome/WelcomeMenuController.h"
#include "salon/ui/wiring/BoosterScreens.h"
#include "salon/ui/wiring/CutSceneScreens.h"
#include "salon/ui/wiring/FurnitureStyleScreens.h"
#include "salon/ui/wiring/GameScreens.h"
#include "salon/ui/wiring/MarketingScreens.h"
#include "salon/ui/wiring/PremiumCurrencyScreens.h"
#include "salon/ui/wiring/ProfitsMultiplierScreens.h"
#include "salon/ui/wiring/QuestScreens.h"

namespace salon::ui {

namespace {

using namespace framework;
using menus::IOptionsMenuEventsListener;
using menus::OptionsMenu;
using menus::OptionsMenuController;
using menus::StatsMenu;
using menus::StatsMenuController;
using platform::DiContainer;

// First row of the table. With no UI system set it logs an error and binds neither the system nor
// IGameScreens, while the remaining rows still run.
void UiSystem(VeskoUIInstaller& installer, DiContainer& container) {
    if (!installer.uiSystem_) {
        platform::Log::Error("#UI# VeskoUIInstaller has no UI system to bind");
        return;
    }
    // One object answers for five types: VeskoUISystem itself and four interfaces. Code that asks
    // for IZoneMenus gets the same UI system as code that asks for IStaffScreens.
    container
        .BindInterfacesAndSelfTo<VeskoUISystem, core::ui::UISystem, game::zones::IZoneMenus,
                                 game::styles::IStylesScreens, game::employees::IStaffScreens>()
        .FromInstance(installer.uiSystem_);
    // IGameScreens is served by an adapter around the UI system. It is built right here and bound
    // as an instance, unlike the later ports, whose objects come from a factory method. The check
    // above guarantees that the reference it receives is set.
    container.Bind<game::IGameScreens>().FromInstance(std::make_shared<GameScreens>(installer.uiSystem_));
}

// Hands the cover's canvas group and image to their own installer. The references are passed on as
// they are, without the check and log that a View row has.
void Cover(VeskoUIInstaller& installer, DiContainer& container) {
    // A local object that ends with this function, so whatever the cover needs later must live in
    // the container and not in this installer.
    CoverGameInstaller cover(installer.coverCanvasGroup_, installer.coverImage_);
    container.Install(cover);
}

// The dialog popup has no View row; this nested installer is the one place in the table where
// dialogPopup_ is used.
void Dialog(VeskoUIInstaller& installer, DiContainer& container) {
    dialog::DialogGameInstaller installerOfDialog(installer.dialogPopup_);
    container.Install(installerOfDialog);
}

// A view set on the installer's object, bound as itself.
template <class TView, platform::Ref<TView> VeskoUIInstaller::*view>
void View(VeskoUIInstaller& installer, DiContainer& container) {
    // The member pointer is a template argument, so every instantiation is a plain function that
    // fits UiInstallerRow::install. View<StatsMenu, &VeskoUIInstaller::statsMenu_>, for example,
    // reads installer.statsMenu_ and binds it as StatsMenu. The installer's fields have to be
    // public for this to compile.
    const platform::Ref<TView>& instance = installer.*view;
    if (!instance) {
        // An unset view is logged by its type name and left unbound. The return ends only this
        // row: later rows, the matching controller's included, are still installed.
        platform::Log::Error("#UI# VeskoUIInstaller has no " + std::string(TView::kTypeName) + " to bind");
        return;
    }
    container.Bind<TView>().FromInstance(instance);
}

// A controller, single, bound as itself and as its view's events listener.
template <class TController, class TListener>
void Controller(VeskoUIInstaller&, DiContainer& container) {
    // Used for the loading, error, generic, review and choice popups, which are not bound as an
    // IMenuController. Asking for ErrorPopupController or for IErrorPopupEventsListener leads to
    // the same single object. The unnamed installer parameter is there to match the signature of a
    // row.
    container.BindInterfacesAndSelfTo<TController, TListener>().AsSingle();
}

// A screen's controller, single, bound as itself, as its view's events listener, and as a controller of the
// UI system under the UI system's field name.
template <class TController, const char* Field, class... TListeners>
void ScreenController(VeskoUIInstaller&, DiContainer& container) {
    // The listener pack may be empty or hold several types. StatsMenuController passes none and is
    // bound only as itself, while GachaMenuController passes its events listener and
    // game::IGachaMenuController, and both lead to the one controller.
    container.BindInterfacesAndSelfTo<TController, TListeners...>().AsSingle();
    // FromResolve forwards to the binding above, so no second controller is made. Many controllers
    // share the type IMenuController and the id alone tells them apart, so Field must be unique
    // among the rows. It must also be a named constant, since a string literal cannot be a
    // template argument.
    container.Bind<IMenuController>().WithId(Field).FromResolve<TController>();
}

// The screens the premium-currency listener reaches after a gems spend.
void PremiumCurrencyPorts(VeskoUIInstaller&, DiContainer& container) {
    using Ports = game::economy::PremiumCurrencyEventsListener::Ports;
    // This port captures nothing from the installer. Its factory asks the container for the UI
    // system, where the ports below carry their own copy of the reference.
    container.Bind<Ports>()
        .FromMethod([](DiContainer& c) {
            // The PremiumCurrencyScreens is a temporary that ends with this statement, so Ports
            // cannot keep a reference to it.
            return std::make_shared<Ports>(PremiumCurrencyScreens(c.TryResolveRef<VeskoUISystem>(),
                                                                  c.TryResolve<platform::Localization>()));
        })
        .AsSingle();
}

// The gameplay flows' loading and error popups.
void BlockingPopupsPort(VeskoUIInstaller& installer, DiContainer& container) {
    // The capture copies the reference out of the installer, so the factory can run after
    // InstallBindings has returned without touching the installer. The copy is taken when the row
    // runs; a later change to uiSystem_ does not reach it. The ports below capture in the same
    // way.
    container.Bind<game::IBlockingPopups>()
        .FromMethod([system = installer.uiSystem_](DiContainer& c) {
            // Localization is resolved inside the factory and not when the row is installed, so
            // this row does not need it to be bound beforehand.
            return std::make_shared<BlockingPopups>(system, c.TryResolve<platform::Localization>());
        })
        .AsSingle();
}

// The video boosters' HUD tab and popup.
void BoosterScreensPort(VeskoUIInstaller& installer, DiContainer& container) {
    // BoosterScreens needs nothing but the UI system, so the factory leaves its container
    // parameter unnamed.
    container.Bind<game::boosters::IBoosterScreens>()
        .FromMethod(
            [system = installer.uiSystem_](DiContainer&) { return std::make_shared<BoosterScreens>(system); })
        .AsSingle();
}

// The marketing glue's HUD button and menu.
void MarketingScreensPort(VeskoUIInstaller& installer, DiContainer& container) {
    // Game code depends on the interface alone; the concrete MarketingScreens is named only inside
    // the factory.
    container.Bind<game::economy::IMarketingScreens>()
        .FromMethod([system = installer.uiSystem_](DiContainer&) {
            return std::make_shared<MarketingScreens>(system);
        })
        .AsSingle();
}

// The profits-multiplier glue's HUD booster-timer tab.
void ProfitsMultiplierScreensPort(VeskoUIInstaller& installer, DiContainer& container) {
    container.Bind<game::economy::IProfitsMultiplierScreens>()
        .FromMethod([system = installer.uiSystem_](DiContainer&) {
            return std::make_shared<ProfitsMultiplierScreens>(system);
        })
        .AsSingle();
}

// The furniture-style menu and the HUD's premium offer, as zone taps, flash offers and story moments reach
// them.
void FurnitureStyleScreensPort(VeskoUIInstaller& installer, DiContainer& container) {
    // One adapter serves both the menu and the HUD offer, since each is reached through the same
    // UI system.
    container.Bind<game::IFurnitureStyleScreens>()
        .FromMethod([system = installer.uiSystem_](DiContainer&) {
            return std::make_shared<FurnitureStyleScreens>(system);
        })
        .AsSingle();
}

// The cut-scenes' and stories' screens.
void CutSceneScreensPort(VeskoUIInstaller& installer, DiContainer& container) {
    container.Bind<game::cutscenes::ICutSceneScreens>()
        .FromMethod([system = installer.uiSystem_](DiContainer& c) {
            // The only port here that also receives the container's handle, next to the UI system
            // and the localization.
            return std::make_shared<CutSceneScreens>(system, c.handle(),
                                                     c.TryResolve<platform::Localization>());
        })
        .AsSingle();
}

// The quest system's HUD badge and notices.
void QuestScreensPort(VeskoUIInstaller& installer, DiContainer& container) {
    // Binding an adapter instead of the HUD lets quest code hold one object for good, while
    // QuestScreens looks the HUD up again on each call.
    container.Bind<game::IQuestScreens>()
        .FromMethod([system = installer.uiSystem_](DiContainer& c) {
            // Both arguments may be null here: QuestScreens then skips its HUD and menu calls, or
            // passes the raw text key.
            return std::make_shared<QuestScreens>(system, c.TryResolve<platform::Localization>());
        })
        .AsSingle();
}

// The bindings in their order: the UI system; the views, menus then popups; the first controllers; the
// cover and dialog installers; the other controllers.
constexpr std::array kRows{
    UiInstallerRow{"VeskoUISystem", UiSystem},
    UiInstallerRow{"OptionsMenu view", View<OptionsMenu, &VeskoUIInstaller::optionsMenu_>},
    UiInstallerRow{"StatsMenu view", View<StatsMenu, &VeskoUIInstaller::statsMenu_>},
    UiInstallerRow{"StylesMenu view", View<menus::styles::StylesMenu, &VeskoUIInstaller::stylesMenu_>},
    UiInstallerRow{"StoryMenu view", View<menus::story::StoryMenu, &VeskoUIInstaller::storyMenu_>},
    UiInstallerRow{"FurnitureStyleMenu view",
                   View<menus::furniture::FurnitureStyleMenu, &VeskoUIInstaller::furnitureStyleMenu_>},
    UiInstallerRow{"UpgradesMenu view",
                   View<menus::upgrades::UpgradesMenu, &VeskoUIInstaller::upgradesMenu_>},
    UiInstallerRow{"LoveInterestMenu view",
                   View<menus::loveinterest::LoveInterestMenu, &VeskoUIInstaller::loveInterestMenu_>},
    UiInstallerRow{"ShopMenu view", View<menus::shop::ShopMenu, &VeskoUIInstaller::shopMenu_>},
    UiInstallerRow{"WelcomeMenu view", View<menus::welcome::WelcomeMenu, &VeskoUIInstaller::welcomeMenu_>},
    UiInstallerRow{"StaffMenu view", View<menus::staff::StaffMenu, &VeskoUIInstaller::staffMenu_>},
    UiInstallerRow{"GachaMenu view", View<menus::gacha::GachaMenu, &VeskoUIInstaller::gachaMenu_>},
    UiInstallerRow{"QuestMenu view", View<menus::quests::QuestMenu, &VeskoUIInstaller::questMenu_>},
    UiInstallerRow{"MarketingMenu view",
                   View<menus::marketing::MarketingMenu, &VeskoUIInstaller::marketingMenu_>},
    UiInstallerRow{"BoosterPopup view", View<menus::booster::BoosterPopup, &VeskoUIInstaller::boosterPopup_>},
    UiInstallerRow{"ChoicePopup view", View<ChoicePopup, &VeskoUIInstaller::choicePopup_>},
    UiInstallerRow{"LoadingPopup view", View<LoadingPopup, &VeskoUIInstaller::loadingPopup_>},
    UiInstallerRow{"ErrorPopup view", View<ErrorPopup, &VeskoUIInstaller::errorPopup_>},
    UiInstallerRow{"GenericPopup view", View<GenericPopup, &VeskoUIInstaller::genericPopup_>},
    UiInstallerRow{"ReviewPopup view", View<ReviewPopup, &VeskoUIInstaller::reviewPopup_>},
    UiInstallerRow{"OptionsMenuController",
                   ScreenController<OptionsMenuController, VeskoUISystem::kOptionsMenuController,
                                    IOptionsMenuEventsListener>},
    UiInstallerRow{"StatsMenuController",
                   ScreenController<StatsMenuController, VeskoUISystem::kStatsMenuController>},
    UiInstallerRow{"StylesMenuController",
                   ScreenController<menus::styles::StylesMenuController, VeskoUISystem::kStylesMenuController,
                                    menus::styles::IStylesMenuEventsListener>},
    UiInstallerRow{
        "BoosterPopupController",
        ScreenController<menus::booster::BoosterPopupController, VeskoUISystem::kBoosterPopupController,
                         menus::booster::IBoosterPopupEventsListener>},
    UiInstallerRow{"GachaMenuController",
                   ScreenController<menus::gacha::GachaMenuController, VeskoUISystem::kGachaMenuController,
                                    menus::gacha::IGachaMenuEventsListener, game::IGachaMenuController>},
    UiInstallerRow{"LoadingPopupController", Controller<LoadingPopupController, ILoadingPopupEventsListener>},
    UiInstallerRow{"ErrorPopupController", Controller<ErrorPopupController, IErrorPopupEventsListener>},
    UiInstallerRow{"GenericPopupController", Controller<GenericPopupController, IGenericPopupEventsListener>},
    UiInstallerRow{"ReviewPopupController", Controller<ReviewPopupController, IReviewPopupEventsListener>},
    UiInstallerRow{"QuestMenuController",
                   ScreenController<menus::quests::QuestMenuController, kQuestMenuController,
                                    menus::quests::IQuestMenuEventsListener>},
    UiInstallerRow{"MarketingMenuController",
                   ScreenController<menus::marketing::MarketingMenuController, kMarketingMenuController,
                                    menus::marketing::IMarketingMenuEventsListener>},
    UiInstallerRow{"CoverGameInstaller", Cover},
    UiInstallerRow{"DialogGameInstaller", Dialog},
    UiInstallerRow{"StoryMenuController",
                   ScreenController<menus::story::StoryMenuController, VeskoUISystem::kStoryMenuController,
                                    menus::story::IStoryMenuEventsListener>},
    UiInstallerRow{"FurnitureStyleMenuController",
                   ScreenController<menus::furniture::FurnitureStyleMenuController,
                                    VeskoUISystem::kFurnitureStyleMenuController,
                                    menus::furniture::IFurnitureStyleMenuEventsListener>},
    UiInstallerRow{
        "UpgradesMenuController",
        ScreenController<menus::upgrades::UpgradesMenuController, VeskoUISystem::kUpgradesMenuController,
                         menus::upgrades::IUpgradesMenuEventsListener>},
    UiInstallerRow{
        "LoveInterestMenuController",
        ScreenController<
            menus::loveinterest::LoveInterestMenuController, VeskoUISystem::kLoveInterestMenuController,
            menus::loveinterest::ILoveInterestMenuEventsListener, game::ILoveInterestMenuOpener>},
    UiInstallerRow{"ShopMenuController",
                   ScreenController<menus::shop::ShopMenuController, VeskoUISystem::kShopController,
                                    menus::shop::IShopMenuEventsListener>},
    UiInstallerRow{
        "WelcomeMenuController",
        ScreenController<menus::welcome::WelcomeMenuController, VeskoUISystem::kWelcomeMenuController,
                         menus::welcome::IWelcomeMenuEventsListener, game::IWelcomeMenuController>},
    UiInstallerRow{"StaffMenuController",
                   ScreenController<menus::staff::StaffMenuController, VeskoUISystem::kStaffMenuController,
                                    menus::staff::IStaffMenuEventsListener>},
    UiInstallerRow{"ChoicePopupController", Controller<ChoicePopupController, IChoicePopupEventsListener>},
    UiInstallerRow{"PremiumCurrencyEventsListener screens", PremiumCurrencyPorts},
    UiInstallerRow{"BlockingPopups", BlockingPopupsPort},
    UiInstallerRow{"BoosterScreens", BoosterScreensPort},
    UiInstallerRow{"MarketingScreens", MarketingScreensPort},
    UiInstallerRow{"ProfitsMultiplierScreens", ProfitsMultiplierScreensPort},
    UiInstallerRow{"FurnitureStyleScreens", FurnitureStyleScreensPort},
    UiInstallerRow{"CutSceneScreens", CutSceneScreensPort},
    UiInstallerRow{"QuestScreens", QuestScreensPort},
};

}  // namespace

// Walks the table once, handing each step this installer, for the references set on it, and the
// container to bind into. A failing View or UiSystem row reports through the log and not through a
// result, so the walk goes on to the last row.
void VeskoUIInstaller::InstallBindings(DiContainer& container) {
    // The built() test must come before the call, because install is null in a row without a step
    // and calling it would be undefined behaviour.
    for (const UiInstallerRow& row : kRows)
        if (row.built()) row.install(*this, container);
}

// kRows is private to this source file, and this is the way to read it from outside. The array has
// static storage, so the span stays valid for the whole run.
std::span<const UiInstallerRow> VeskoUIInstaller::Rows() { return kRows; }

// Applies the opposite test to that of InstallBindings, so a row is either installed or listed
// here, never both. Every row in kRows now has a step, which makes the result empty.
std::vector<std::string> VeskoUIInstaller::NotBuiltEntries() {
    std::vector<std::string> marked;
    // Entries keep the table's order. A row named "ShopMenuController" without a step would give
    // "UI installer: ShopMenuController". The name is a string_view, so it is turned into a string
    // before it can be joined to the prefix.
    for (const UiInstallerRow& row : kRows)
        if (!row.built()) marked.push_back("UI installer: " + std::string(row.name));
    return marked;
}

}  // namespace salon::ui
