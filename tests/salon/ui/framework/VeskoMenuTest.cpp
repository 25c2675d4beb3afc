/*
 * Drives single screens through show and hide and checks what can be observed on them: activity,
 * opacity, scale, position, sounds and focus. Time moves only when a test steps the engine, so a
 * transition can be inspected halfway. The first fixture covers screens without an animation
 * component; the second derives from it and builds a screen with a panel, a backdrop and one of
 * the two menu animations. Both rely on the UI system being initialised before a menu is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "salon/ui/framework/ShowUpMenuAnimation.h"
#include "salon/ui/framework/SlideBottomMenuAnimation.h"
#include "salon/ui/framework/UiRig.h"

namespace salon::ui::framework {
namespace {

using platform::Ref;
using uitest::Trace;

struct VeskoMenuTest : ::testing::Test {
    void SetUp() override { rig.ui->Initialize(); }
    // Looks the group up on the screen's own object, so it is the opacity of the whole screen, not
    // of a child such as a panel.
    Ref<platform::ui::CanvasGroup> GroupOf(const Ref<uitest::TestScreen>& screen) {
        return screen->gameObject()->GetComponent<platform::ui::CanvasGroup>();
    }
    uitest::UiRig rig;
};

TEST_F(VeskoMenuTest, WithoutAnimationTheScreenSoundsAtOnceAndFadesForTwoTenths) {
    Trace trace;
    const auto popup = rig.AddScreen("Popup");
    popup->trace = &trace;
    // Starts from transparent so that the later check for 1 proves that showing set the opacity.
    GroupOf(popup)->alpha = 0;
    (void)rig.ui->ShowMenu(popup);
    EXPECT_EQ(rig.sounds->played, Trace{"ui_open_popup"});
    EXPECT_FLOAT_EQ(GroupOf(popup)->alpha, 1);  // drawn at full opacity from its activation
    // Two steps of 0.1 s make up the 0.2 s: after the first the screen is active but PostShow has
    // not run, after the second it has run exactly once.
    rig.engine.Step(0.1f);
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(std::ranges::count(trace, "view PostShow"), 0);
    rig.engine.Step(0.1f);
    EXPECT_EQ(std::ranges::count(trace, "view PostShow"), 1);

    (void)rig.ui->HideMenu(popup);
    // The closing sound is already listed before any step, so it belongs to the start of the hide
    // and not to its end.
    EXPECT_EQ(rig.sounds->played, (Trace{"ui_open_popup", "ui_close_popup"}));
    rig.engine.Step(0.1f);
    rig.engine.Step(0.1f);
    // A loose bound on purpose of the sampling: exact zero and deactivation are only expected
    // after the further steps below.
    EXPECT_LT(GroupOf(popup)->alpha, 0.6f);
    rig.Steps(2);
    EXPECT_FLOAT_EQ(GroupOf(popup)->alpha, 0);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(VeskoMenuTest, TheBackgroundButtonClosesOnlyTheScreenThatHasTheFocus) {
    const auto under = rig.AddScreen("Under");
    const auto top = rig.AddScreen("Top");
    for (const auto& screen : {under, top}) {
        auto button = rig.engine.world().CreateGameObject("Background", screen->gameObject());
        // Assigned before the screen is shown, since the button is listened to only while its
        // screen has the focus.
        screen->backgroundCloseButton = button->AddComponent<platform::ui::Button>();
    }
    rig.Show(under);
    rig.Show(top);
    under->backgroundCloseButton->onClick.Invoke();  // covered: not listening
    rig.Steps();
    // A press on the covered screen's button must change nothing; if it were heard, the stack
    // would lose a menu here.
    EXPECT_EQ(rig.ui->CurrentMenu(), top.Get());
    top->backgroundCloseButton->onClick.Invoke();
    rig.Steps();
    // Closing the top hands the focus back to the screen under it, which is what makes the next
    // press on that screen's button count.
    EXPECT_EQ(rig.ui->CurrentMenu(), under.Get());
    EXPECT_FALSE(top->IsVisible);
    under->backgroundCloseButton->onClick.Invoke();  // on top again
    rig.Steps();
    EXPECT_TRUE(rig.ui->IsOnMainMenu());
}

// Calls the screen directly instead of going through the UI system. No engine step follows either
// call, so activity and opacity must be final as soon as it returns.
TEST_F(VeskoMenuTest, InstantShowAndHideSetActivityAndOpacityWithoutSound) {
    const auto screen = rig.AddScreen("Screen");
    screen->ShowInstantly();
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(GroupOf(screen)->alpha, 1);
    screen->HideInstantly();
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(GroupOf(screen)->alpha, 0);
    EXPECT_TRUE(rig.sounds->played.empty());
}

// A screen with a panel and a backdrop, each a canvas group of its own.
struct MenuAnimationTest : VeskoMenuTest {
    // Builds the animated screen in a fixed order: dispose what AddScreen set up, add the children
    // and the animation, fill its fields, then initialise. The rest height has to be in place
    // before Initialize so that the animation can return to it.
    template <class Animation>
    Ref<Animation> Animate(float restY) {
        screen = rig.AddScreen("Animated");
        // Initialised again below, with its animation.
        screen->Dispose();
        auto backdrop = rig.engine.world().CreateGameObject("Backdrop", screen->gameObject());
        background = backdrop->AddComponent<platform::ui::CanvasGroup>();
        auto panel = rig.engine.world().CreateGameObject("Panel", screen->gameObject());
        panelRect = panel->AddComponent<platform::ui::RectTransform>();
        // The x of 30 is a marker: a slide that is purely vertical must leave it untouched.
        panelRect->anchoredPosition = {30, restY};
        content = panel->AddComponent<platform::ui::CanvasGroup>();
        // Both groups start transparent, so full opacity at the end can only come from the
        // animation.
        background->alpha = 0;
        content->alpha = 0;
        auto animation = screen->gameObject()->AddComponent<Animation>();
        // Fields are set by name on the component, so these strings must match the names it
        // registers.
        uitest::SetField(*animation, "_background", background);
        uitest::SetField(*animation, "_content", content);
        screen->SetAnimation(animation);
        screen->Initialize();
        return animation;
    }

    Ref<uitest::TestScreen> screen;
    Ref<platform::ui::CanvasGroup> background, content;
    Ref<platform::ui::RectTransform> panelRect;
};

TEST_F(MenuAnimationTest, ShowUpBouncesThePanelInAndOutWithItsBackdropInTwoTenths) {
    Animate<ShowUpMenuAnimation>(0);
    (void)rig.ui->ShowMenu(screen);
    rig.engine.Step(0.1f);
    // Halfway, at 0.1 s of 0.2 s, the panel has begun to grow while the backdrop is still fading
    // in.
    EXPECT_GT(content->gameObject()->transform().localScale().x, 0.0f);
    EXPECT_LT(background->alpha, 1.0f);
    rig.engine.Step(0.1f);
    EXPECT_TRUE(screen->IsVisible);
    EXPECT_FLOAT_EQ(content->gameObject()->transform().localScale().x, 1);
    EXPECT_FLOAT_EQ(background->alpha, 1);
    EXPECT_FLOAT_EQ(content->alpha, 1);

    (void)rig.ui->HideMenu(screen);
    rig.engine.Step(0.1f);
    rig.engine.Step(0.1f);
    EXPECT_FALSE(screen->IsVisible);
    EXPECT_FLOAT_EQ(background->alpha, 0);
    // Hiding ends with the panel's own object inactive, not only with the screen closed.
    EXPECT_FALSE(content->gameObject()->activeSelf());
}

TEST_F(MenuAnimationTest, SlideBottomRisesFromBelowToTheRestHeightAndSinksBackThere) {
    struct Case {
        float restY;
    };
    // A rest height of 0 alone could not tell an absolute target from one relative to the rest
    // height; 120 can. From 120 the panel must sink to -500, not to -380.
    for (const Case c : {Case{0}, Case{120}}) {
        Animate<SlideBottomMenuAnimation>(c.restY);
        (void)rig.ui->ShowMenu(screen);
        // An early sample, 0.05 s in, has to lie strictly between the hidden height of -500 and
        // the rest height.
        rig.engine.Step(0.05f);
        EXPECT_LT(panelRect->anchoredPosition.y, c.restY) << c.restY;
        EXPECT_GT(panelRect->anchoredPosition.y, -500.0f) << c.restY;
        rig.Steps(3);
        EXPECT_FLOAT_EQ(panelRect->anchoredPosition.y, c.restY) << c.restY;
        EXPECT_FLOAT_EQ(panelRect->anchoredPosition.x, 30) << c.restY;

        (void)rig.ui->HideMenu(screen);
        rig.engine.Step(0.01f);
        // Down from where it rests, never first up by its rest height.
        EXPECT_LE(panelRect->anchoredPosition.y, c.restY) << c.restY;
        rig.Steps(3);
        EXPECT_FLOAT_EQ(panelRect->anchoredPosition.y, -500) << c.restY;
        EXPECT_FALSE(content->gameObject()->activeSelf()) << c.restY;

        // The hide left the panel at -500. Dispose puts it back, so that a later Initialize would
        // find the true rest height; it also ends this round before Animate builds the next
        // screen.
        screen->Dispose();  // back at rest
        EXPECT_FLOAT_EQ(panelRect->anchoredPosition.y, c.restY) << c.restY;
    }
}

}  // namespace
}  // namespace salon::ui::framework
