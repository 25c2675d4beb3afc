/*
 * Checks a loading screen's progress, visibility and its report to the kernel, and a popup whose
 * button opens a store page. Show and Hide only start a sequence, so tests step the engine before
 * they look at the result. The kernel's flag is the evidence that a show ran to its end. The popup
 * test moves through hidden, shown with focus and focus lost, and invokes the same button in each
 * state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/kernel/GameSettings.h"
#include "core/kernel/Kernel.h"
#include "core/ui/ButtonBase.h"
#include "core/ui/KernelLoadingScreen.h"
#include "core/ui/LoadingScreen.h"
#include "core/ui/NewVersionPopup.h"
#include "platform/engine/Engine.h"
#include "platform/log/LogCapture.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"

namespace core::ui {
namespace {

class LoadingScreenTest : public ::testing::Test {
  public:
    void SetUp() override {
        kernel = engine.world().CreateGameObject("Kernel")->AddComponent<kernel::Kernel>();
        auto object = engine.world().CreateGameObject("Loading");
        screen = object->AddComponent<LoadingScreen>();
        screen->progressBar_ =
            engine.world().CreateGameObject("Bar", object)->AddComponent<platform::ui::Slider>();
        // The screen reports to whichever kernel this field holds; one test swaps it later to see
        // who gets the report.
        screen->Kernel = kernel;
        screen->Initialize();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) engine.Step(0.1f);
    }

    platform::Engine engine;
    platform::Ref<kernel::Kernel> kernel;
    platform::Ref<LoadingScreen> screen;
};

TEST_F(LoadingScreenTest, EachShowStartsAtZeroAndReportsTheEndOfTheShowToTheKernel) {
    screen->SetProgress(0.6f);
    screen->HideInstantly();
    // The fixture never adds a CanvasGroup itself; it comes with the screen.
    EXPECT_FLOAT_EQ(screen->gameObject()->GetComponent<platform::ui::CanvasGroup>()->alpha, 0);
    EXPECT_FLOAT_EQ(screen->Progress(), 0.6f) << "only a show resets the bar";

    (void)screen->Show();
    EXPECT_FALSE(kernel->hasLoadingScreenFinishedShowing()) << "not before the sequence runs";
    Steps(1);
    EXPECT_TRUE(screen->IsVisible);
    EXPECT_FLOAT_EQ(screen->Progress(), 0);
    EXPECT_TRUE(kernel->hasLoadingScreenFinishedShowing());
    EXPECT_FLOAT_EQ(screen->gameObject()->GetComponent<platform::ui::CanvasGroup>()->alpha, 0)
        << "the animated show leaves the opacity alone";

    // Added amounts accumulate, 0.25 + 0.25 = 0.5, and leave a value above zero for the second
    // show to reset.
    screen->AddProgress(0.25f);
    screen->AddProgress(0.25f);
    EXPECT_FLOAT_EQ(screen->Progress(), 0.5f);
    (void)screen->Hide();
    Steps(1);
    EXPECT_FALSE(screen->IsVisible);
    (void)screen->Show();
    Steps(1);
    EXPECT_FLOAT_EQ(screen->Progress(), 0) << "the second show starts at zero again";
}

TEST_F(LoadingScreenTest, ARefusedShowDoesNotReport) {
    // Hidden first, so that the show below is accepted and the one after it is the one refused.
    screen->HideInstantly();
    (void)screen->Show();
    Steps(1);
    ASSERT_TRUE(kernel->hasLoadingScreenFinishedShowing());
    // A second show of a visible screen is refused and reports nothing to the kernel of the next change.
    auto fresh = std::make_shared<kernel::Kernel>();
    // The first kernel's flag is already true and could not reveal a second report. A fresh kernel
    // starts with it false, so a wrong report would be visible.
    screen->Kernel = fresh;
    platform::LogCapture log;
    (void)screen->Show();
    Steps(1);
    EXPECT_FALSE(fresh->hasLoadingScreenFinishedShowing());
    EXPECT_TRUE(log.Contains("#UI# Element Loading is already visible. Show operation ignored."));
}

TEST_F(LoadingScreenTest, TheKernelDrivesTheScreenThroughItsViewAndADestroyedScreenIsIgnored) {
    screen->HideInstantly();
    KernelLoadingScreen view(screen);
    EXPECT_FALSE(view.IsVisible());
    view.Show();
    Steps(1);
    EXPECT_TRUE(view.IsVisible());
    EXPECT_TRUE(kernel->hasLoadingScreenFinishedShowing());
    view.SetProgress(0.75f);
    EXPECT_FLOAT_EQ(screen->Progress(), 0.75f);
    view.Hide();
    Steps(1);
    EXPECT_FALSE(view.IsVisible());

    // The view still exists after its screen is gone. Its calls must then do nothing, and
    // IsVisible must answer false.
    engine.world().Destroy(*screen->gameObject());
    Steps(1);
    // Makes sure the reference really reads as empty; otherwise the calls below would not test a
    // destroyed screen.
    ASSERT_FALSE(screen);
    view.Show();
    view.SetProgress(0.5f);
    view.Hide();
    EXPECT_FALSE(view.IsVisible());
}

TEST(NewVersionPopupTest, TheDownloadButtonOpensTheStorePageOnlyWhileFocusedAndThePopupStaysOpen) {
    platform::Engine engine;
    auto object = engine.world().CreateGameObject("NewVersion");
    // The object starts inactive, so the later check that it is active shows that Show switched it
    // on.
    object->SetActive(false);
    auto popup = object->AddComponent<NewVersionPopup>();
    auto content = engine.world().CreateGameObject("Content", object);
    popup->contentArea_ = content->AddComponent<platform::ui::CanvasGroup>();
    auto button = engine.world().CreateGameObject("Download", content)->AddComponent<ButtonBase>();
    popup->downloadButton_ = button;
    popup->gameSettings_ = std::make_shared<kernel::GameSettings>();
    popup->gameSettings_->URL_GOOGLE_PLAY = "market://details?id=salon";
    popup->Initialize();
    popup->HideInstantly();
    EXPECT_FALSE(object->activeSelf()) << "the instant hide leaves the authored object alone";

    button->onClick.Invoke();
    EXPECT_TRUE(engine.application().openedUrls().empty()) << "not listening before it has focus";

    (void)popup->Show();
    // Focus is given by hand here; it is what makes the popup listen to the button, and LoseFocus
    // below ends that.
    popup->GainFocus();
    // 0.4 s of frames for the show animation, after which the content must be at full scale.
    for (int i = 0; i < 4; ++i) engine.Step(0.1f);
    EXPECT_TRUE(popup->IsVisible);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_FLOAT_EQ(content->transform().localScale().x, 1);

    platform::LogCapture log;
    button->onClick.Invoke();
    EXPECT_EQ(engine.application().openedUrls(), std::vector<std::string>{"market://details?id=salon"});
    EXPECT_TRUE(log.Contains("#Application# Opening address market://details?id=salon"));
    EXPECT_TRUE(popup->IsVisible);

    popup->LoseFocus();
    button->onClick.Invoke();
    // The count stays at one: the click after the loss of focus opened nothing.
    EXPECT_EQ(engine.application().openedUrls().size(), 1u);
}

}  // namespace
}  // namespace core::ui
