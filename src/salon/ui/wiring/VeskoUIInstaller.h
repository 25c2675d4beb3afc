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
    platform::Ref<framework::VeskoUISystem> _uiSystem;
    platform::Ref<platform::ui::CanvasGroup> _coverCanvasGroup;
    platform::Ref<platform::ui::Image> _coverImage;
    platform::Ref<dialog::DialogPopup> _dialogPopup;
    platform::Ref<framework::ChoicePopup> _choicePopup;
    platform::Ref<framework::LoadingPopup> _loadingPopup;
    platform::Ref<framework::ErrorPopup> _errorPopup;
    platform::Ref<framework::GenericPopup> _genericPopup;
    platform::Ref<framework::ReviewPopup> _reviewPopup;
    platform::Ref<menus::OptionsMenu> _optionsMenu;
    platform::Ref<menus::StatsMenu> _statsMenu;
    platform::Ref<menus::upgrades::UpgradesMenu> _upgradesMenu;
    platform::Ref<menus::welcome::WelcomeMenu> _welcomeMenu;
    platform::Ref<menus::styles::StylesMenu> _stylesMenu;
    platform::Ref<menus::furniture::FurnitureStyleMenu> _furnitureStyleMenu;
    platform::Ref<menus::booster::BoosterPopup> _boosterPopup;
    platform::Ref<menus::staff::StaffMenu> _staffMenu;
    platform::Ref<menus::gacha::GachaMenu> _gachaMenu;
    platform::Ref<menus::shop::ShopMenu> _shopMenu;
    platform::Ref<menus::story::StoryMenu> _storyMenu;
    platform::Ref<menus::loveinterest::LoveInterestMenu> _loveInterestMenu;
    platform::Ref<menus::marketing::MarketingMenu> _marketingMenu;
    platform::Ref<menus::quests::QuestMenu> _questMenu;

    void InstallBindings(platform::DiContainer& container) override;

    [[nodiscard]] static std::span<const UiInstallerRow> Rows();
    // The rows not in this build, as "UI installer: name".
    [[nodiscard]] static std::vector<std::string> NotBuiltEntries();

    static constexpr std::string_view kTypeName = "VeskoUIInstaller";
    template <class V>
    void Describe(V& v) {
        v("_uiSystem", _uiSystem);
        v("_coverCanvasGroup", _coverCanvasGroup);
        v("_coverImage", _coverImage);
        v("_dialogPopup", _dialogPopup);
        v("_choicePopup", _choicePopup);
        v("_loadingPopup", _loadingPopup);
        v("_errorPopup", _errorPopup);
        v("_genericPopup", _genericPopup);
        v("_reviewPopup", _reviewPopup);
        v("_upgradesMenu", _upgradesMenu);
        v("_optionsMenu", _optionsMenu);
        v("_statsMenu", _statsMenu);
        v("_welcomeMenu", _welcomeMenu);
        v("_stylesMenu", _stylesMenu);
        v("_furnitureStyleMenu", _furnitureStyleMenu);
        v("_boosterPopup", _boosterPopup);
        v("_staffMenu", _staffMenu);
        v("_gachaMenu", _gachaMenu);
        v("_shopMenu", _shopMenu);
        v("_storyMenu", _storyMenu);
        v("_loveInterestMenu", _loveInterestMenu);
        v("_marketingMenu", _marketingMenu);
        v("_questMenu", _questMenu);
    }
};

}  // namespace salon::ui
