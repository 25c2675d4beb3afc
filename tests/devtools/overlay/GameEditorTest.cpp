/*
 * Tests the debug overlay in four areas: the long press that shows or hides it, the stack of open
 * pages, the screen area it covers, and its drawing and clicks. Most tests build an EditorRig, add
 * recording pages and drive the overlay by engine steps, direct calls or GUI passes. Results are
 * read from the overlay's state, the pages' draw counters and the journal, where "+" marks a page
 * opened and "-" one closed. Being shown and having a page open are separate states, and several
 * tests set one without the other.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "devtools/overlay/GameEditor.h"
#include "devtools/overlay/GameEditorRig.h"
#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"

using gameeditortest::EditorRig;
using gameeditortest::GameEditor;
using Names = std::vector<std::string>;

// --- the long press ---

struct PressCase {
    const char* name;
    std::vector<float> frames;  // the deltas of the frames the button is held
    float moved;                // pixels the pointer has moved by the last held frame
    float timeScale;
    // Compared by parity, because the overlay starts hidden and each toggle flips it: 0 leaves it
    // hidden, 1 leaves it shown.
    int expectedToggles;
};

class LongPressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(LongPressTest, TogglesOncePerStillPressThatReachesOneSecond) {
    const PressCase& row = GetParam();
    EditorRig rig;
    auto& input = rig.engine.input();
    rig.engine.SetTimeScale(row.timeScale);
    input.MoveMouse({100, 100});
    // A frame with the button up puts the pointer at its starting point before the press begins.
    rig.engine.Step(0.1f);
    input.PressMouseButton(0);
    for (std::size_t i = 0; i < row.frames.size(); ++i) {
        // The pointer moves just before the last held frame, the one in which the press could
        // reach its second. With two frames of 0.5 and a move of 2.0, it goes from x = 100 to 102
        // ahead of the second frame.
        if (i + 1 == row.frames.size()) input.MoveMouse({100 + row.moved, 100});
        rig.engine.Step(row.frames[i]);
    }
    input.ReleaseMouseButton(0);
    rig.engine.Step(0.1f);
    EXPECT_EQ(rig.editor->isShown, row.expectedToggles % 2 == 1);
}

// The rows sit on both sides of each limit. Three frames of 0.33 give 0.99 and fall short, while
// four of 0.25 add up to exactly 1 without rounding and toggle. A move of 2.0 pixels already
// spoils the press, 1.9 does not. At time scale zero four long frames count for nothing, so the
// press is measured in scaled time.
INSTANTIATE_TEST_SUITE_P(
    Presses, LongPressTest,
    ::testing::Values(PressCase{"ReleasedAt099", {0.33f, 0.33f, 0.33f}, 0, 1, 0},
                      PressCase{"ReachesExactlyOneSecond", {0.25f, 0.25f, 0.25f, 0.25f}, 0, 1, 1},
                      PressCase{"HeldLongAfterwards", {0.5f, 0.5f, 0.5f, 0.5f, 1.0f, 1.0f, 1.0f}, 0, 1, 1},
                      PressCase{"MovedExactlyTwoPixels", {0.5f, 0.5f}, 2.0f, 1, 0},
                      PressCase{"MovedUnderTwoPixels", {0.5f, 0.5f}, 1.9f, 1, 1},
                      PressCase{"TimeScaleZero", {1.0f, 1.0f, 1.0f, 1.0f}, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GameEditorLongPress, APressUsedUpByMovingCannotToggleUntilANewPress) {
    EditorRig rig;
    // The watcher is called directly with the button state, the pointer position and the frame's
    // delta, so no engine step interferes. The three held calls add up to 1.5 seconds, enough for
    // a toggle had the pointer stayed still.
    rig.editor->WatchLongPress(true, {0, 0, 0}, 0.5f);
    rig.editor->WatchLongPress(true, {3, 0, 0}, 0.5f);  // used up here
    rig.editor->WatchLongPress(true, {0, 0, 0}, 0.5f);  // back where it began: still used up
    EXPECT_FALSE(rig.editor->isShown);
    // A release is what makes the next press count again. The single frame of 1.0 that follows is
    // enough, since a press's first frame adds its delta too.
    rig.editor->WatchLongPress(false, {0, 0, 0}, 0.1f);
    rig.editor->WatchLongPress(true, {0, 0, 0}, 1.0f);
    EXPECT_TRUE(rig.editor->isShown);
    rig.editor->WatchLongPress(false, {0, 0, 0}, 0.1f);
    rig.editor->WatchLongPress(true, {0, 0, 0}, 1.0f);
    EXPECT_FALSE(rig.editor->isShown) << "a second press hides it again";
}

// --- the page stack ---

TEST(GameEditorMenus, MenuBarListsTheBarPagesInRegistrationOrderAndRefusesARepeatedName) {
    EditorRig rig;
    rig.AddPage("B");
    rig.AddPage("Hidden", false);
    rig.AddPage("A");
    platform::LogCapture log;
    // The name is taken, so the new page is refused with false and the list keeps one "B".
    // "Hidden" is registered but stays out of the bar.
    EXPECT_FALSE(
        rig.editor->RegisterMenu(std::make_shared<gameeditortest::RecordingPage>("B", true, rig.journal)));
    EXPECT_EQ(rig.editor->menuBarNames(), (Names{"B", "A"}));
    EXPECT_TRUE(log.ContainsSubstring("A page named B is registered already"));
}

TEST(GameEditorMenus, PushingPoppingAndStartingANewStack) {
    EditorRig rig;
    rig.AddPage("One");
    rig.AddPage("Two");
    rig.AddPage("Sub", false);

    rig.editor->StartNewMenuStack("One");
    EXPECT_EQ(rig.editor->currentMenuName(), "One");
    EXPECT_TRUE(rig.editor->menuStack().empty()) << "nothing was open before";
    rig.editor->PushMenu("Sub");
    EXPECT_EQ(rig.editor->menuStack(), (Names{"One"}));
    // "Sub" is open over a stack of "One". Starting a new stack drops "One" and keeps "Sub" as the
    // single way back.
    rig.editor->StartNewMenuStack("Two");
    EXPECT_EQ(rig.editor->menuStack(), (Names{"Sub"})) << "only the page open before";
    rig.editor->GoBack();
    EXPECT_EQ(rig.editor->currentMenuName(), "Sub");
    EXPECT_TRUE(rig.editor->menuStack().empty());
    // "Sub" was the last page to return to, so this pop has nothing to take and leaves no entry in
    // the journal.
    rig.editor->PopMenu();
    EXPECT_EQ(rig.editor->currentMenuName(), "Sub") << "an empty stack keeps the open page";
    EXPECT_TRUE(rig.editor->isLeftPaneOpen());
    rig.editor->ClearMenu();
    EXPECT_FALSE(rig.editor->isMenuSelected());
    // At every switch the old page closes before the new one opens, so two pages are never enabled
    // together here. Going back from "Two" writes "-Two", "+Sub", and the final clear writes the
    // last "-Sub".
    EXPECT_EQ(rig.journal, (Names{"+One", "-One", "+Sub", "-Sub", "+Two", "-Two", "+Sub", "-Sub"}));
}

TEST(GameEditorMenus, AnUnknownNameChangesNothing) {
    EditorRig rig;
    rig.AddPage("One");
    rig.editor->EnableMenu("One");
    platform::LogCapture log;
    rig.editor->PushMenu("Nowhere");
    EXPECT_EQ(rig.editor->currentMenuName(), "One");
    EXPECT_TRUE(log.ContainsSubstring("No page named Nowhere"));
}

TEST(GameEditorMenus, PagesRegisteredBeforeWakingAreRefused) {
    // Made on its own and never added to a game object, this overlay has not woken.
    GameEditor asleep;
    platform::LogCapture log;
    std::vector<std::string> journal;
    EXPECT_FALSE(asleep.RegisterMenu(std::make_shared<gameeditortest::RecordingPage>("One", true, journal)));
    EXPECT_TRUE(asleep.menuBarNames().empty());
}

TEST(GameEditorMenus, ASecondOverlayRemovesItselfAndTheFirstStaysTheInstance) {
    EditorRig rig;
    auto second = rig.engine.world().CreateGameObject("Second");
    second->AddComponent<GameEditor>();
    // The second overlay goes away during a step, so its reference is tested after one has run.
    rig.engine.Step(0.1f);
    EXPECT_FALSE(second) << "destroyed at the end of the frame";
    EXPECT_EQ(GameEditor::instance().Get(), rig.editor.Get());
}

TEST(GameEditorMenus, DestroyingTheOverlayClosesItsOpenPageSoItDropsTheScenesServices) {
    EditorRig rig;
    rig.AddPage("First");
    rig.editor->PushMenu("First");
    // Drops the "+First" of the opening, so the journal holds only what the destruction writes.
    rig.journal.clear();
    rig.engine.world().Destroy(*rig.editor->gameObject().Get());
    rig.engine.Step(0.1f);
    EXPECT_EQ(rig.journal, (std::vector<std::string>{"-First"}));
    EXPECT_FALSE(GameEditor::instance());
}

// --- where the overlay lies ---

struct PointCase {
    const char* name;
    bool shown;
    bool pageOpen;
    float x;
    float y;
    bool expected;
};

class InGameEditorTest : public ::testing::TestWithParam<PointCase> {};

// Bar 40 high, padding 5, column 250 wide.
TEST_P(InGameEditorTest, ThePointLiesOverTheBarOrTheOpenColumn) {
    const PointCase& row = GetParam();
    EditorRig rig;
    rig.AddPage("One");
    // The page is opened whether or not the overlay is shown, which lets the hidden rows prove
    // that an open page alone covers nothing.
    if (row.pageOpen) rig.editor->EnableMenu("One");
    rig.editor->isShown = row.shown;
    EXPECT_EQ(rig.editor->InGameEditor(row.x, row.y), row.expected);
}

// The far edges do not belong to the overlay. The bar ends at 5 + 40 = 45, so y = 44.9 is inside
// and 45 is not; the column ends at 5 + 250 = 255, so x = 254.9 is inside and 255 is not. Without
// an open page there is no column.
INSTANTIATE_TEST_SUITE_P(Points, InGameEditorTest,
                         ::testing::Values(PointCase{"HiddenBar", false, true, 10, 10, false},
                                           PointCase{"HiddenColumn", false, true, 10, 300, false},
                                           PointCase{"Bar", true, false, 500, 44.9f, true},
                                           PointCase{"JustBelowTheBar", true, false, 10, 45, false},
                                           PointCase{"Column", true, true, 254.9f, 300, true},
                                           PointCase{"RightOfTheColumn", true, true, 255, 300, false},
                                           PointCase{"ColumnWithoutAPage", true, false, 10, 300, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- drawing over the null back end ---

TEST(GameEditorGui, AHiddenOverlayDrawsNoPageAndAShownOneDrawsTheOpenPage) {
    EditorRig rig;
    auto page = rig.AddPage("One");
    rig.editor->EnableMenu("One");
    rig.Pass();
    EXPECT_EQ(page->drawn, 0);
    rig.editor->Toggle();
    // Each pass while shown draws the page once, so two passes bring the counter to 2.
    rig.Pass();
    rig.Pass();
    EXPECT_EQ(page->drawn, 2);
    rig.editor->Toggle();
    rig.Pass();
    EXPECT_EQ(page->drawn, 2);
    EXPECT_EQ(rig.editor->currentMenuName(), "One") << "hiding keeps the page open";
    rig.editor->OnDrawGizmos();
    EXPECT_EQ(page->gizmos, 0) << "no gizmos while hidden";
}

TEST(GameEditorGui, TheBarButtonsOpenAPageAndTheOpenPagesButtonClosesIt) {
    EditorRig rig;
    rig.AddPage("One");
    rig.AddPage("Two");
    rig.editor->isShown = true;
    // Buttons follow the order of registration, so index 0 is "One" and index 1 is "Two". A click
    // takes three GUI passes: hover, press and release.
    rig.Click(rig.MenuBarButton(0));
    EXPECT_EQ(rig.editor->currentMenuName(), "One");
    // Changing pages through the bar remembers the one left behind, hence "One" on the stack.
    // Clicking the open page's own button instead closes it and does not return to "One".
    rig.Click(rig.MenuBarButton(1));
    EXPECT_EQ(rig.editor->currentMenuName(), "Two");
    EXPECT_EQ(rig.editor->menuStack(), (Names{"One"}));
    rig.Click(rig.MenuBarButton(1));
    EXPECT_EQ(rig.editor->currentMenuName(), "");
    EXPECT_TRUE(rig.editor->menuStack().empty()) << "closing empties the stack";
}
