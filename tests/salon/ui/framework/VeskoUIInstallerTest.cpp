/*
 * Installs the salon's UI bindings into a container and checks what can be resolved and how it
 * then behaves. The fixture fills the installer's fields from a UI rig and installs once; tests
 * then resolve from that container or let the game root drive the system through it. The quit test
 * needs one more field, so it installs a second time into a container of its own.
 */
#include <gtest/gtest.h>

#include <iostream>

#include "platform/di/DiContainer.h"
#include "salon/game/root/GameSystem.h"
#include "salon/ui/framework/ICoverService.h"
#include "salon/ui/framework/UiRig.h"
#include "salon/ui/framework/VeskoUIInstaller.h"
#include "salon/ui/framework/popups/ChoicePopupController.h"

namespace salon::ui::framework {
namespace {

struct VeskoUIInstallerTest : ::testing::Test {
    void SetUp() override {
        auto installers = rig.engine.world().CreateGameObject("Installers");
        installer = installers->AddComponent<VeskoUIInstaller>();
        // The fields are filled before Install, because the bindings are made from what they hold
        // at that moment.
        installer->_uiSystem = rig.ui;
        auto cover = rig.engine.world().CreateGameObject("Cover", rig.root);
        installer->_coverCanvasGroup = cover->AddComponent<platform::ui::CanvasGroup>();
        installer->_coverImage = cover->AddComponent<platform::ui::Image>();
        container.Install(*installer);
    }

    // Declared first and so destroyed last: the installer and the container refer to objects that
    // live in the rig's world.
    uitest::UiRig rig;
    platform::Ref<VeskoUIInstaller> installer;
    platform::DiContainer container;
};

TEST_F(VeskoUIInstallerTest, BindsTheSalonUiSystemAsTheFrameworksAndTheCover) {
    // Both types must lead to the one instance; two systems would each keep a menu stack of their
    // own.
    EXPECT_EQ(container.Resolve<VeskoUISystem>().Get(), rig.ui.Get());
    EXPECT_EQ(container.Resolve<core::ui::UISystem>().Get(), rig.ui.Get());
    EXPECT_NE(container.Resolve<ICoverService>(), nullptr);
}

// The game root initialises, ticks and disposes the interface it finds in the container.
TEST_F(VeskoUIInstallerTest, TheGameRootDrivesTheSalonUiSystem) {
    auto rootObject = rig.engine.world().CreateGameObject("GameRoot");
    auto root = rootObject->AddComponent<game::root::GameSystem>();
    // Injection comes before Initialize, since the root can only initialise an interface it has
    // been given.
    container.Inject(root);
    root->Initialize();
    EXPECT_TRUE(rig.ui->IsInitialized());
    EXPECT_FALSE(rig.hud->IsVisible);

    const float before = rig.header->TimeElapsed;
    root->StartGame();
    rig.engine.Step(0.1f);
    // Exactly one tick of 0.1 s may arrive. A system driven twice in a step would add 0.2 s.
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
    // A fresh container, because the one from SetUp was installed before the popup was set.
    platform::DiContainer scene;
    installer->_choicePopup = popup;
    scene.Install(*installer);
    scene.Finalize();
    // The UI system has to receive the popup's controller before it is initialised and asked to
    // quit.
    scene.Inject(rig.ui);
    ASSERT_NE(scene.TryResolve<ChoicePopupController>(), nullptr);
    rig.ui->Initialize();

    rig.PressBack();
    rig.Steps();
    // ASSERT rather than EXPECT: the confirm button below means nothing unless this popup is open.
    ASSERT_EQ(rig.ui->CurrentMenu(), popup.Get());
    EXPECT_EQ(popup->titleLabel->text, "UI_QUIT_TITLE");
    popup->confirmButton->onClick.Invoke();
    rig.engine.Step(0.1f);
    EXPECT_FALSE(rig.engine.application().isQuitting()) << "not while the popup closes";
    rig.Steps();
    // The stack is empty again by the time the application quits, so the popup has closed first.
    EXPECT_EQ(rig.ui->CurrentMenu(), nullptr);
    EXPECT_TRUE(rig.engine.application().isQuitting());
}

TEST(VeskoUIInstallerEntries, PrintsTheBindingsOfLaterScreens) {
    const auto marked = VeskoUIInstaller::NotBuiltEntries();
    for (const auto& entry : marked) std::cout << "not built: " << entry << '\n';
    // The check depends on the order of the rows: the UI system has to stay first.
    EXPECT_EQ(VeskoUIInstaller::Rows().front().name, "VeskoUISystem");
    // The UI system, the cover, and the five popups' views and controllers are in.
    EXPECT_EQ(marked.size(), VeskoUIInstaller::Rows().size() - 12);
}

}  // namespace
}  // namespace salon::ui::framework
