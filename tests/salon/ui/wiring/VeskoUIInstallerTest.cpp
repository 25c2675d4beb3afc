#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>

#include "platform/di/DiContainer.h"
#include "salon/game/root/GameSystem.h"
#include "salon/ui/framework/ICoverService.h"
#include "salon/ui/framework/UiRig.h"
#include "salon/ui/framework/popups/ChoicePopupController.h"
#include "salon/ui/menus/options/OptionsMenuController.h"
#include "salon/ui/menus/stats/StatsMenuController.h"
#include "salon/ui/wiring/VeskoUIInstaller.h"

namespace salon::ui {
namespace {

using namespace framework;

struct VeskoUIInstallerTest : ::testing::Test {
    void SetUp() override {
        auto installers = rig.engine.world().CreateGameObject("Installers");
        installer = installers->AddComponent<VeskoUIInstaller>();
        installer->uiSystem_ = rig.ui;
        auto cover = rig.engine.world().CreateGameObject("Cover", rig.root);
        installer->coverCanvasGroup_ = cover->AddComponent<platform::ui::CanvasGroup>();
        installer->coverImage_ = cover->AddComponent<platform::ui::Image>();
        container.Install(*installer);
    }

    uitest::UiRig rig;
    platform::Ref<VeskoUIInstaller> installer;
    platform::DiContainer container;
};

TEST_F(VeskoUIInstallerTest, BindsTheSalonUiSystemAsTheFrameworksAndTheCover) {
    EXPECT_EQ(container.Resolve<VeskoUISystem>().Get(), rig.ui.Get());
    EXPECT_EQ(container.Resolve<core::ui::UISystem>().Get(), rig.ui.Get());
    EXPECT_NE(container.Resolve<ICoverService>(), nullptr);
}

// The game root initialises, ticks and disposes the interface it finds in the container.
TEST_F(VeskoUIInstallerTest, TheGameRootDrivesTheSalonUiSystem) {
    auto rootObject = rig.engine.world().CreateGameObject("GameRoot");
    auto root = rootObject->AddComponent<game::root::GameSystem>();
    container.Inject(root);
    root->Initialize();
    EXPECT_TRUE(rig.ui->IsInitialized());
    EXPECT_FALSE(rig.hud->IsVisible);

    const float before = rig.header->TimeElapsed;
    root->StartGame();
    rig.engine.Step(0.1f);
    EXPECT_FLOAT_EQ(rig.header->TimeElapsed, before + 0.1f);

    root->PauseGameplay();
    root->Dispose();
    EXPECT_FALSE(rig.ui->IsInitialized());
}

// The back key on the HUD asks through the installed choice popup; confirming closes it, then quits.
TEST_F(VeskoUIInstallerTest, TheQuitConfirmationIsTheChoicePopupAndQuitsOnceClosed) {
    auto popupObject = rig.engine.world().CreateGameObject("ChoicePopup", rig.root);
    popupObject->SetActive(false);
    auto popup = popupObject->AddComponent<ChoicePopup>();
    popup->titleLabel =
        rig.engine.world().CreateGameObject("Title", popupObject)->AddComponent<platform::ui::Text>();
    popup->confirmButton =
        rig.engine.world().CreateGameObject("Confirm", popupObject)->AddComponent<core::ui::ButtonBase>();
    platform::DiContainer scene;
    installer->choicePopup_ = popup;
    scene.Install(*installer);
    scene.Finalize();
    scene.Inject(rig.ui);
    ASSERT_NE(scene.TryResolve<ChoicePopupController>(), nullptr);
    rig.ui->Initialize();

    rig.PressBack();
    rig.Steps();
    ASSERT_EQ(rig.ui->CurrentMenu(), popup.Get());
    EXPECT_EQ(popup->titleLabel->text, "UI_QUIT_TITLE");
    popup->confirmButton->onClick.Invoke();
    rig.engine.Step(0.1f);
    EXPECT_FALSE(rig.engine.application().isQuitting()) << "not while the popup closes";
    rig.Steps();
    EXPECT_EQ(rig.ui->CurrentMenu(), nullptr);
    EXPECT_TRUE(rig.engine.application().isQuitting());
}

// The options and statistics screens reach the UI system as its controllers, each over its own view, and
// the options controller is its widgets' listener.
TEST_F(VeskoUIInstallerTest, TheOptionsAndStatisticsControllersAreTheUiSystemsOverTheirViews) {
    auto optionsObject = rig.engine.world().CreateGameObject("OptionsMenu", rig.root);
    optionsObject->SetActive(false);
    auto statsObject = rig.engine.world().CreateGameObject("StatsMenu", rig.root);
    statsObject->SetActive(false);
    installer->optionsMenu_ = optionsObject->AddComponent<menus::OptionsMenu>();
    installer->statsMenu_ = statsObject->AddComponent<menus::StatsMenu>();
    platform::DiContainer scene;
    scene.Install(*installer);
    scene.Finalize();
    scene.Inject(rig.ui);

    const auto options = rig.ui->Controller<menus::OptionsMenuController>();
    const auto stats = rig.ui->Controller<menus::StatsMenuController>();
    ASSERT_TRUE(options && stats);
    EXPECT_EQ(options->menu.Get(), installer->optionsMenu_.Get());
    EXPECT_EQ(stats->menu.Get(), installer->statsMenu_.Get());
    EXPECT_EQ(scene.TryResolve<menus::IOptionsMenuEventsListener>().get(),
              static_cast<menus::IOptionsMenuEventsListener*>(options.get()));
}

TEST(VeskoUIInstallerEntries, PrintsTheBindingsOfLaterScreens) {
    const auto marked = VeskoUIInstaller::NotBuiltEntries();
    for (const auto& entry : marked) std::cout << "not built: " << entry << '\n';
    EXPECT_EQ(VeskoUIInstaller::Rows().front().name, "VeskoUISystem");
    // The UI system, the cover, the five popups' views and controllers, the upgrades, styles, staff, shop,
    // story, love-interest, marketing, quests and furniture-style menus', the options, statistics,
    // welcome-back and card-pack result screens', the booster popup's, the dialog box's and the gameplay
    // ports of the popups, booster, marketing, profits-multiplier, furniture-style, cut-scene and quest
    // screens are in.
    EXPECT_EQ(marked.size(), VeskoUIInstaller::Rows().size() - 49);
    EXPECT_EQ(std::ranges::find(marked, "UI installer: StoryMenuController"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI installer: LoveInterestMenuController"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI installer: MarketingMenuController"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI installer: QuestMenu view"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI installer: QuestMenuController"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI installer: ShopMenuController"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI installer: WelcomeMenuController"), marked.end());
}

}  // namespace
}  // namespace salon::ui
