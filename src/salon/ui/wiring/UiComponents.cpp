/*
 * Fills one ComponentRegistry with the salon's UI component types. It passes the registry on to a
 * helper function for the HUD, for the buttons and for several menus, and registers the remaining
 * types directly: the UI system and its installer, menu animations, header, popups, dialog and
 * further menus. The calls run straight through with no condition, so a single call of
 * RegisterUiComponents covers both groups.
 */
#include "salon/ui/wiring/UiComponents.h"

#include "platform/scenes/ComponentRegistry.h"
#include "platform/scenes/SceneFieldReaderJson.h"
#include "salon/ui/dialog/DialogPopup.h"
#include "salon/ui/framework/ShowUpMenuAnimation.h"
#include "salon/ui/framework/SlideBottomMenuAnimation.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/ChoicePopup.h"
#include "salon/ui/framework/popups/ErrorPopup.h"
#include "salon/ui/framework/popups/GenericPopup.h"
#include "salon/ui/framework/popups/LoadingPopup.h"
#include "salon/ui/framework/popups/ReviewPopup.h"
#include "salon/ui/hud/VeskoHeaderWidget.h"
#include "salon/ui/menus/booster/BoosterPopup.h"
#include "salon/ui/menus/booster/NoAdsOfferWidget.h"
#include "salon/ui/menus/marketing/MarketingMenu.h"
#include "salon/ui/menus/options/OptionsMenu.h"
#include "salon/ui/menus/quests/QuestMenu.h"
#include "salon/ui/menus/quests/QuestWidget.h"
#include "salon/ui/menus/stats/StatsMenu.h"
#include "salon/ui/menus/welcome/WelcomeMenu.h"
#include "salon/ui/widgets/hearts/HeartWidget.h"
#include "salon/ui/widgets/hearts/HeartsDisplayerWidget.h"
#include "salon/ui/wiring/FurnitureStyleMenuComponents.h"
#include "salon/ui/wiring/GachaMenuComponents.h"
#include "salon/ui/wiring/HudComponents.h"
#include "salon/ui/wiring/ShopMenuComponents.h"
#include "salon/ui/wiring/StaffMenuComponents.h"
#include "salon/ui/wiring/StoryMenuComponents.h"
#include "salon/ui/wiring/StylesMenuComponents.h"
#include "salon/ui/wiring/UiButtonComponents.h"
#include "salon/ui/wiring/UpgradesMenuComponents.h"
#include "salon/ui/wiring/VeskoUIInstaller.h"

namespace salon::ui {

void RegisterUiComponents(platform::ComponentRegistry& registry) {
    registry.Register<framework::VeskoUISystem>();
    // The installer is itself a scene component. Its Describe ties scene field names such as
    // "_uiSystem" and "_shopMenu" to the references that InstallBindings later binds.
    registry.Register<VeskoUIInstaller>();
    registry.Register<framework::ShowUpMenuAnimation>();
    registry.Register<framework::SlideBottomMenuAnimation>();
    registry.Register<hud::VeskoHeaderWidget>();
    // The helpers fill the same registry; they return nothing that has to be merged here.
    RegisterHudComponents(registry);
    RegisterUiButtonComponents(registry);
    registry.Register<framework::LoadingPopup>();
    registry.Register<framework::ErrorPopup>();
    registry.Register<framework::GenericPopup>();
    registry.Register<framework::ChoicePopup>();
    registry.Register<framework::ReviewPopup>();
    registry.Register<dialog::DialogPopup>();
    // A message inside the dialog is a type apart from the popup, so it has a line of its own.
    registry.Register<dialog::DialogMessageWidget>();
    // A menu with a helper gets new widget types in that helper, not here. UpgradesFilterButton,
    // for example, is registered in RegisterUpgradesMenuComponents.
    RegisterUpgradesMenuComponents(registry);
    RegisterStylesMenuComponents(registry);
    RegisterFurnitureStyleMenuComponents(registry);
    RegisterStaffMenuComponents(registry);
    RegisterGachaMenuComponents(registry);
    RegisterStoryMenuComponents(registry);
    RegisterShopMenuComponents(registry);
    // These menus have no helper. A new widget of one of them needs its own line in this list, as
    // QuestWidget has beside QuestMenu.
    registry.Register<menus::OptionsMenu>();
    registry.Register<menus::AudioSettingsWidget>();
    registry.Register<menus::PlatformSignInWidget>();
    registry.Register<menus::PurchaseWidget>();
    registry.Register<menus::SupportWidget>();
    registry.Register<menus::StatsMenu>();
    registry.Register<menus::welcome::WelcomeMenu>();
    registry.Register<menus::marketing::MarketingMenu>();
    registry.Register<menus::quests::QuestMenu>();
    registry.Register<menus::quests::QuestWidget>();
    registry.Register<menus::ReportWidget>();
    registry.Register<menus::booster::BoosterPopup>();
    registry.Register<menus::booster::NoAdsOfferWidget>();
    registry.Register<widgets::HeartWidget>();
    registry.Register<widgets::HeartsDisplayerWidget>();
}

}  // namespace salon::ui
