/*
 * Tests the UI system as a whole: its menu stack, its rules for camera, HUD and header, the input
 * lock, the back key and its lifecycle. A rig supplies the system with recording services; tests
 * show or hide menus, step time and read the recorders or the scene. The two static rules are
 * first checked alone over a table of flags, then through real transitions. Most of the stack
 * tests start from an initialised system with the HUD up, while the lifecycle tests build their
 * own rig because they need to control initialisation themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/InputConstants.h"
#include "platform/log/LogCapture.h"
#include "salon/ui/framework/IMenuController.h"
#include "salon/ui/framework/UiRig.h"

namespace salon::ui::framework {
namespace {

using platform::Ref;
using uitest::TestScreen;
using uitest::Trace;

// The two rules over every kind of menu below: none, a framework menu that is no salon screen, and salon
// screens with each pair of flags.
TEST(VeskoUISystemRules, CameraAndHeaderFollowTheFlagsOfTheMenuAndTheOneUnderIt) {
    uitest::UiRig rig;
    // Every screen gets the same name, as the rules look only at flags and at the kind of menu.
    const auto screen = [&rig](bool showHeader, bool hideCamera) {
        return rig.AddScreen("S", false, showHeader, hideCamera);
    };
    const auto plain = rig.AddPlainMenu("Plain");
    struct Case {
        const char* what;
        bool showHeader, hideCamera;  // of the current menu
        // A function, so that the table can hold an empty neighbour, a framework menu and salon
        // screens alike. A null result means that nothing lies under the current menu.
        std::function<core::ui::Menu*()> next;
        bool camera, header;
    };
    const auto none = [] { return static_cast<core::ui::Menu*>(nullptr); };
    std::vector<Ref<TestScreen>> keep;
    // Creates the screen while the table is being built, not when the case runs. The lambda
    // captures its own copy of the Ref: a reference to keep.back() would dangle once the vector
    // grows.
    const auto next = [&](bool showHeader, bool hideCamera) {
        keep.push_back(screen(showHeader, hideCamera));
        return [menu = keep.back()]() -> core::ui::Menu* { return menu.Get(); };
    };
    // The rows follow two conditions. The camera rule holds when the current menu hides the camera
    // and the one under it does not do so already. The header rule holds when the current menu
    // hides the camera without showing the header, and the one under it does not do the same. So
    // over a menu with both flags set, a plain hide-camera menu leaves the camera alone (already
    // hidden) but still has to hide the header (still shown): false, true.
    const std::vector<Case> cases{
        {"plain menu over anything", false, false, none, false, false},
        {"header-showing plain menu", true, false, none, false, false},
        {"hide-camera over nothing", false, true, none, true, true},
        {"hide-camera over a framework menu", false, true, [&] { return plain.Get(); }, true, true},
        {"hide-camera over a plain screen", false, true, next(false, false), true, true},
        {"hide-camera over hide-camera", false, true, next(false, true), false, false},
        {"hide-camera over a header-showing hide-camera", false, true, next(true, true), false, true},
        {"hide-camera over a header-showing plain screen", false, true, next(true, false), true, true},
        {"header-showing hide-camera over nothing", true, true, none, true, false},
        {"header-showing hide-camera over hide-camera", true, true, next(false, true), false, false},
    };
    for (const Case& c : cases) {
        // A new current screen for each row, since its flags are that row's input.
        const auto current = screen(c.showHeader, c.hideCamera);
        EXPECT_EQ(VeskoUISystem::HideCameraIsValid(*current, c.next()), c.camera) << c.what;
        EXPECT_EQ(VeskoUISystem::HideHeaderIsValid(*current, c.next()), c.header) << c.what;
    }
}

struct VeskoUISystemTest : ::testing::Test {
    void SetUp() override {
        rig.ui->Initialize();
        rig.ui->ShowMainMenuInstantly();
    }
    uitest::UiRig rig;
};

TEST_F(VeskoUISystemTest, AHideCameraMenuTakesTheViewHudAndHeaderOnceShownAndGivesThemBackAsItStartsHiding) {
    const auto full = rig.AddScreen("Full", false, false, true);
    (void)rig.ui->ShowMenu(full);
    // One step leaves the show unfinished; the four that follow carry it past its end.
    rig.Steps(1);
    EXPECT_TRUE(rig.camera->shown);  // not before it has finished showing
    rig.Steps(4);
    EXPECT_FALSE(rig.camera->shown);
    EXPECT_FALSE(rig.HudActive());
    EXPECT_FALSE(rig.header->gameObject()->activeSelf());
    EXPECT_TRUE(rig.hud->IsVisible);  // only deactivated

    (void)rig.ui->HideMenu(full);
    // A single step into the hide is enough: view and HUD return while the menu is still closing.
    // The header is checked only after the close has finished.
    rig.Steps(1);
    EXPECT_TRUE(rig.camera->shown);
    EXPECT_TRUE(rig.HudActive());
    rig.Steps(4);
    EXPECT_TRUE(rig.HeaderDrawn());
}

TEST_F(VeskoUISystemTest, ASecondHideCameraMenuChangesNothingUntilTheFirstGoes) {
    const auto first = rig.AddScreen("First", false, false, true);
    const auto second = rig.AddScreen("Second", false, false, true);
    rig.Show(first);
    // Drops the first menu's own HideCamera, so that whatever is listed later comes from the
    // second.
    rig.camera->calls.clear();
    rig.Show(second);
    rig.Hide(second);
    // Neither showing nor hiding the second may reach the camera: with the first under it the
    // camera rule is false both times. A ShowCamera here would uncover the view behind a menu that
    // still hides it.
    EXPECT_TRUE(rig.camera->calls.empty());
    EXPECT_FALSE(rig.HudActive());
    EXPECT_FALSE(rig.header->gameObject()->activeSelf());

    (void)rig.ui->HideMenu(first);
    rig.Steps(1);
    // Equality with a one-entry trace also rules out a repeated ShowCamera.
    EXPECT_EQ(rig.camera->calls, Trace{"ShowCamera"});
    EXPECT_TRUE(rig.HudActive());
    rig.Steps(4);
    EXPECT_TRUE(rig.HeaderDrawn());
}

TEST_F(VeskoUISystemTest, AHeaderShowingMenuOverOneThatHidesTheHeaderLeavesItHidden) {
    const auto full = rig.AddScreen("Full", false, false, true);
    // Has both flags set. Over `full` neither rule holds for it, so the header is left as that
    // menu put it, even though this screen asks for one.
    const auto withHeader = rig.AddScreen("WithHeader", false, true, true);
    rig.Show(full);
    rig.Show(withHeader);
    EXPECT_FALSE(rig.header->gameObject()->activeSelf());
    rig.Hide(withHeader);
    // Hiding it must not bring the header back either, because `full` is on top again and still
    // hides it.
    EXPECT_FALSE(rig.header->gameObject()->activeSelf());
}

TEST_F(VeskoUISystemTest, MenusSortFromAHundredAndTheHeaderRisesAboveTheTopMenuThatShowsIt) {
    const auto a = rig.AddScreen("A", false, true);
    const auto b = rig.AddScreen("B", false, true);
    const auto plain = rig.AddScreen("Plain");
    // With no menu open the header rests one below 100, the order of the first menu, and so under
    // every menu that does not raise it.
    EXPECT_EQ(rig.HeaderOrder(), 99);
    rig.Show(a);
    EXPECT_EQ(a->SortingOrder(), 100);
    // Raised to the top menu's order plus one: 100 + 1 here, and 101 + 1 once the second menu
    // opens.
    EXPECT_EQ(rig.HeaderOrder(), 101);
    rig.Show(b);
    EXPECT_EQ(b->SortingOrder(), 101);
    EXPECT_EQ(rig.HeaderOrder(), 102);
    // Reset by the closing menu, raised again as the uncovered one regains the focus.
    rig.Hide(b);
    EXPECT_EQ(rig.HeaderOrder(), 101);
    rig.Show(plain);
    EXPECT_EQ(plain->SortingOrder(), 101);
    // The header keeps its 101, equal to the order of the new top menu, because that menu does not
    // show the header and so does not move it.
    EXPECT_EQ(rig.HeaderOrder(), 101);  // where the screen under it raised it
    rig.Hide(plain);
    rig.Hide(a);
    // The last close finds no menu to raise the header for, so it falls back to its resting order.
    EXPECT_EQ(rig.HeaderOrder(), 99);
}

TEST_F(VeskoUISystemTest, EveryTransitionHoldsTheLockFilterForItsTwoTenthsOfASecond) {
    const auto popup = rig.AddScreen("Popup");
    // The order matters: the hide needs the popup that the show before it has opened.
    const std::vector<std::function<void()>> transitions{[&] { (void)rig.ui->ShowMenu(popup); },
                                                         [&] { (void)rig.ui->HideMenu(popup); }};
    for (const auto& transition : transitions) {
        transition();
        EXPECT_EQ(rig.Filter(), core::ui::InputConstants::LOCK_ALL_FILTER);
        rig.engine.Step(0.1f);
        // 0.1 + 0.05 = 0.15 s is still inside the 0.2 s, so the lock must hold; the next 0.1 s
        // reaches 0.25 s and must release it.
        rig.engine.Step(0.05f);
        EXPECT_EQ(rig.Filter(), core::ui::InputConstants::LOCK_ALL_FILTER);
        rig.engine.Step(0.1f);
        // An empty filter, not an empty string, stands for unrestricted input.
        EXPECT_FALSE(rig.Filter().has_value());
    }
}

TEST_F(VeskoUISystemTest, StackQueriesReadTheTopAndTheMenuUnderIt) {
    EXPECT_TRUE(rig.ui->IsOnMainMenu());
    EXPECT_EQ(rig.ui->CurrentMenu(), nullptr);
    // The HUD does not count as a menu of the stack: with one menu open there is still nothing
    // under it.
    EXPECT_EQ(rig.ui->NextMenuInStack(), nullptr);
    const auto a = rig.AddScreen("A");
    const auto b = rig.AddScreen("B");
    rig.Show(a);
    EXPECT_FALSE(rig.ui->IsOnMainMenu());
    EXPECT_EQ(rig.ui->CurrentMenu(), a.Get());
    EXPECT_EQ(rig.ui->NextMenuInStack(), nullptr);
    rig.Show(b);
    EXPECT_EQ(rig.ui->CurrentMenu(), b.Get());
    EXPECT_EQ(rig.ui->NextMenuInStack(), a.Get());
    EXPECT_EQ(rig.ui->MainMenu<TestScreen>(), rig.hud.Get());
    // Asking for the wrong type gives null, so a caller must check the result unless it knows what
    // the main menu is.
    EXPECT_EQ(rig.ui->MainMenu<uitest::PlainMenu>(), nullptr);
}

TEST_F(VeskoUISystemTest, TheGameplayListenerHearsEveryMenuOpenAndClose) {
    const auto plain = rig.AddPlainMenu("Plain");
    const auto screen = rig.AddScreen("Screen");
    rig.Show(plain);
    rig.Show(screen);
    rig.Hide(screen);
    rig.Hide(plain);
    // The framework menu is reported as well, and each close follows the order of the hides.
    EXPECT_EQ(rig.gameplayEvents->heard, (Trace{"open Plain", "open Screen", "close Screen", "close Plain"}));
}

// The back key with no screen open asks whether to quit, unless the input filter holds it.
TEST_F(VeskoUISystemTest, TheBackKeyOnTheHudAsksToQuitUnlessTheFilterHoldsIt) {
    std::vector<ChoiceRequest> asked;
    // The prompt only stores the request and shows nothing, so no popup covers the HUD and the
    // back key can be pressed again for the next case.
    rig.ui->SetChoicePrompt([&asked](const ChoiceRequest& request) { asked.push_back(request); });
    struct Case {
        const char* what;
        // Names the one object that may take input; nullopt lets everything through. The back key
        // asks only if the filter is empty or names the back button.
        std::optional<std::string> filter;
        bool asks;
    };
    const std::vector<Case> cases{
        {"no filter", std::nullopt, true},
        {"a tutorial's filter on another object", std::string("DialogBackgroundButton"), false},
        {"the back button's filter", std::string("BackButton"), true},
        {"a transition's lock", std::string(core::ui::InputConstants::LOCK_ALL_FILTER), false},
    };
    for (const Case& c : cases) {
        asked.clear();
        rig.module->clickableObject = c.filter;
        rig.PressBack();
        EXPECT_EQ(asked.size(), c.asks ? 1u : 0u) << c.what;
    }
    // The last case leaves the lock in place, which would swallow the next press.
    rig.module->clickableObject.reset();
    rig.PressBack();
    // ASSERT, because the lines below index the first request.
    ASSERT_EQ(asked.size(), 1u);
    // Keys of sheet "UI", which read as themselves without tables.
    EXPECT_EQ(asked[0].title, "UI_QUIT_TITLE");
    EXPECT_EQ(asked[0].message, "UI_QUIT_DESC");
    EXPECT_EQ(asked[0].rejectText, "UI_NO");
    EXPECT_EQ(asked[0].acceptText, "UI_YES");
    EXPECT_FALSE(rig.engine.application().isQuitting());
    // Pressing back merely asks; quitting hangs on this callback.
    asked[0].onConfirm();
    EXPECT_TRUE(rig.engine.application().isQuitting());
}

TEST_F(VeskoUISystemTest, TheBackKeyClosesTheLastMenuWithoutAskingToQuitInTheSameFrame) {
    int asked = 0;
    rig.ui->SetChoicePrompt([&asked](const ChoiceRequest&) { ++asked; });
    const auto popup = rig.AddScreen("Popup");
    rig.Show(popup);
    rig.PressBack();
    // The popup leaves the stack as soon as back is pressed, while it is still closing. An empty
    // stack is also the condition for asking to quit, so without care one press would do both.
    EXPECT_TRUE(rig.ui->IsOnMainMenu());
    EXPECT_EQ(asked, 0);
    rig.Steps();
    EXPECT_FALSE(popup->IsVisible);
    // Now that nothing is open, a new press is needed to ask.
    rig.PressBack();
    EXPECT_EQ(asked, 1);
}

TEST_F(VeskoUISystemTest, WithoutAChoicePopupTheQuitConfirmationOnlyLogs) {
    // Set up before the press so that the message is caught. No prompt has been given to the
    // system in this test.
    platform::LogCapture log;
    rig.PressBack();
    EXPECT_TRUE(log.ContainsSubstring("has no choice popup"));
    EXPECT_FALSE(rig.engine.application().isQuitting());
}

// Writes both lifecycle calls with its name into a shared trace, so that the order across several
// controllers becomes visible. The trace is borrowed and must outlive every call made to the
// controller.
struct RecordingController : IMenuController {
    RecordingController(Trace& trace, std::string name) : trace_(&trace), name_(std::move(name)) {}
    void Initialize() override { trace_->push_back("init " + name_); }
    void Dispose() override { trace_->push_back("dispose " + name_); }
    Trace* trace_;
    std::string name_;
};

TEST(VeskoUISystemLifecycle, InitialisesOnceAndDisposesTheControllersInTheirOrder) {
    uitest::UiRig rig;
    Trace trace;
    rig.ui->SetControllers({std::make_shared<RecordingController>(trace, "options"),
                            std::make_shared<RecordingController>(trace, "stats")});
    rig.ui->Initialize();
    // A second Initialize must do nothing; otherwise each controller would be listed twice below.
    rig.ui->Initialize();
    EXPECT_EQ(trace, (Trace{"init options", "init stats"}));
    EXPECT_TRUE(rig.ui->IsInitialized());
    EXPECT_TRUE(rig.header->isSubscribedToEvents());  // initialised
    EXPECT_FALSE(rig.hud->IsVisible);                 // the core hides the HUD until start-up shows it
    // Leaves only the disposal entries for the next comparison.
    trace.clear();
    rig.ui->Dispose();
    rig.ui->Dispose();
    // Controllers go in the order in which they were initialised, not in reverse, and the second
    // Dispose adds nothing.
    EXPECT_EQ(trace, (Trace{"dispose options", "dispose stats"}));
    EXPECT_FALSE(rig.ui->IsInitialized());
}

// The rules act only once initialised; the listener hears every screen regardless.
TEST(VeskoUISystemLifecycle, BeforeInitialisationOnlyTheListenerHearsTheScreens) {
    uitest::UiRig rig;
    const auto full = rig.AddScreen("Full", false, false, true);
    // The screen hides the camera over an empty stack, so an initialised system would have called
    // HideCamera for it.
    rig.Show(full);
    EXPECT_TRUE(rig.camera->calls.empty());
    EXPECT_EQ(rig.gameplayEvents->heard, Trace{"open Full"});
}

TEST(VeskoUISystemEntries, PrintsTheControllersAndHooksOfLaterScreens) {
    const auto marked = VeskoUISystem::NotBuiltEntries();
    for (const auto& entry : marked) std::cout << "not built: " << entry << '\n';
    // The total is fixed here, so adding or removing a row means changing this number too.
    EXPECT_EQ(VeskoUISystem::Rows().size(), 19u);
    // find returning end() means that the name is not among the marked ones. The text has to match
    // an entry to the letter, prefix included, for the check to mean anything.
    EXPECT_EQ(std::ranges::find(marked, "UI system: shopController"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI system: choicePopupController"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI system: welcomeMenuController"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI system: stylesMenuController"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI system: boosterPopupController"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI system: staffMenuController"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI system: gachaMenuController"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI system: storyMenuController"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI system: loveInterestMenuController"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI system: marketingMenuController"), marked.end());
    EXPECT_EQ(std::ranges::find(marked, "UI system: questMenuController"), marked.end());
}

}  // namespace
}  // namespace salon::ui::framework
