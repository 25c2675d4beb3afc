#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/di/Installer.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "salon/ui/dialog/DialogPopup.h"
#include "salon/ui/framework/VeskoUISystem.h"
#include "salon/ui/framework/popups/ChoicePopup.h"
#include "salon/ui/framework/popups/ErrorPopup.h"
#include "salon/ui/framework/popups/GenericPopup.h"
#include "salon/ui/framework/popups/LoadingPopup.h"
#include "salon/ui/framework/popups/ReviewPopup.h"
#include "salon/ui/menus/booster/BoosterPopup.h"
#include "salon/ui/menus/furniture/FurnitureStyleMenu.h"
#include "salon/ui/menus/gacha/GachaMenu.h"
#include "salon/ui/menus/loveinterest/LoveInterestMenu.h"
#include "salon/ui/menus/marketing/MarketingMenu.h"
#include "salon/ui/menus/options/OptionsMenu.h"
#include "salon/ui/menus/quests/QuestMenu.h"
#include "salon/ui/menus/shop/ShopMenu.h"
#include "salon/ui/menus/staff/StaffMenu.h"
#include "salon/ui/menus/stats/StatsMenu.h"
#include "salon/ui/menus/story/StoryMenu.h"
#include "salon/ui/menus/styles/StylesMenu.h"
#include "salon/ui/menus/upgrades/UpgradesMenu.h"
#include "salon/ui/menus/welcome/WelcomeMenu.h"

namespace salon::ui {

class VeskoUIInstaller;

// One step of the UI installer: a binding, or an installer it runs. A row without a step is a screen not in
// this build: it is skipped; bringing the screen in means giving its row the step.
struct UiInstallerRow {
    std::string_view name;
    void (*install)(VeskoUIInstaller& installer, platform::DiContainer& container) = nullptr;
    [[nodiscard]] bool built() const { return install != nullptr; }
};

// The game scene's installer of its screens: binds the UI system (also as the framework's UISystem), the
// screens' views and controllers, and runs the installers of the screen cover and of the dialog box, all in
// one fixed order. Everything it binds is set on its scene object.
class VeskoUIInstaller : public platform::Cloneable<VeskoUIInstaller>, public platform::Installer {
  public:
    platform::Ref<framework::VeskoUISystem> uiSystem_;
    platform::Ref<platform::ui::CanvasGroup> coverCanvasGroup_;
    platform::Ref<platform::ui::Image> coverImage_;
    platform::Ref<dialog::DialogPopup> dialogPopup_;
    platform::Ref<framework::ChoicePopup> choicePopup_;
    platform::Ref<framework::LoadingPopup> loadingPopup_;
    platform::Ref<framework::ErrorPopup> errorPopup_;
    platform::Ref<framework::GenericPopup> genericPopup_;
    platform::Ref<framework::ReviewPopup> reviewPopup_;
    platform::Ref<menus::OptionsMenu> optionsMenu_;
    platform::Ref<menus::StatsMenu> statsMenu_;
    platform::Ref<menus::upgrades::UpgradesMenu> upgradesMenu_;
    platform::Ref<menus::welcome::WelcomeMenu> welcomeMenu_;
    platform::Ref<menus::styles::StylesMenu> stylesMenu_;
    platform::Ref<menus::furniture::FurnitureStyleMenu> furnitureStyleMenu_;
    platform::Ref<menus::booster::BoosterPopup> boosterPopup_;
    platform::Ref<menus::staff::StaffMenu> staffMenu_;
    platform::Ref<menus::gacha::GachaMenu> gachaMenu_;
    platform::Ref<menus::shop::ShopMenu> shopMenu_;
    platform::Ref<menus::story::StoryMenu> storyMenu_;
    platform::Ref<menus::loveinterest::LoveInterestMenu> loveInterestMenu_;
    platform::Ref<menus::marketing::MarketingMenu> marketingMenu_;
    platform::Ref<menus::quests::QuestMenu> questMenu_;

    void InstallBindings(platform::DiContainer& container) override;

    [[nodiscard]] static std::span<const UiInstallerRow> Rows();
    // The rows not in this build, as "UI installer: name".
    [[nodiscard]] static std::vector<std::string> NotBuiltEntries();

    static constexpr std::string_view kTypeName = "VeskoUIInstaller";
    template <class V>
    void Describe(V& v) {
        v("_uiSystem", uiSystem_);
        v("_coverCanvasGroup", coverCanvasGroup_);
        v("_coverImage", coverImage_);
        v("_dialogPopup", dialogPopup_);
        v("_choicePopup", choicePopup_);
        v("_loadingPopup", loadingPopup_);
        v("_errorPopup", errorPopup_);
        v("_genericPopup", genericPopup_);
        v("_reviewPopup", reviewPopup_);
        v("_upgradesMenu", upgradesMenu_);
        v("_optionsMenu", optionsMenu_);
        v("_statsMenu", statsMenu_);
        v("_welcomeMenu", welcomeMenu_);
        v("_stylesMenu", stylesMenu_);
        v("_furnitureStyleMenu", furnitureStyleMenu_);
        v("_boosterPopup", boosterPopup_);
        v("_staffMenu", staffMenu_);
        v("_gachaMenu", gachaMenu_);
        v("_shopMenu", shopMenu_);
        v("_storyMenu", storyMenu_);
        v("_loveInterestMenu", loveInterestMenu_);
        v("_marketingMenu", marketingMenu_);
        v("_questMenu", questMenu_);
    }
};

}  // namespace salon::ui
