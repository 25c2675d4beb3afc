/*
 * Drives buttons, toggles, repeat buttons and tab groups through a simulated UI scene and checks
 * clicks, colours, sizes and selection. Fixtures build a canvas, fill in the widget's fields, call
 * Initialize and then step the scene, so a test starts from a settled widget. Pointer input goes
 * in through the scene, and listeners count or time the events that come out. Timing is checked by
 * stepping small known amounts and looking before and after the moment a change is due. Two tests
 * inject a container to show that its screen and tweens replace those of the button's world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ui/ButtonBase.h"
#include "core/ui/ButtonRepeatable.h"
#include "core/ui/ButtonToggle.h"
#include "core/ui/TabButton.h"
#include "core/ui/TabButtonsGroup.h"
#include "platform/di/DiContainer.h"
#include "platform/engine/Screen.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UiTestScene.h"

namespace core::ui {
namespace {

using platform::Color;
using platform::Ref;
using platform::Vector2;

// A vertical list (1000 x 1000 view, 3000 tall content) holding one button, on a 100 dpi screen: half
// an inch is 50 pixels.
class ButtonsTest : public ::testing::Test {
  public:
    void SetUp() override {
        scene.engine.screen().dpi = 100;
        canvas = scene.AddCanvas("Canvas");
        auto list = scene.AddElement(canvas, "List", {0, 0, 1000, 1000});
        scroll = list->AddComponent<platform::ui::ScrollRect>();
        // Sideways scrolling, coasting and edge limits are off, so the content moves exactly as
        // far as the pointer does and the tests can compare positions for equality.
        scroll->horizontal = false;
        scroll->inertia = false;
        scroll->movementType = platform::ui::MovementType::Unrestricted;
        // The content spans y -2000 to 1000 inside the list, so its upper end meets the list's
        // upper edge at 1000.
        auto content = scene.AddElement(list, "Content", {0, -2000, 1000, 3000});
        scroll->content = content->GetComponent<platform::ui::RectTransform>();
        scroll->viewport = list->GetComponent<platform::ui::RectTransform>();
        // Positions are relative to the content: y 2100 - 2000 = 100, so on screen the button
        // covers x 100 to 400 and y 100 to 300. The press point (200, 150) used by the tests lies
        // inside it.
        auto object = scene.AddElement(content, "Button", {100, 2100, 300, 200});
        button = object->AddComponent<ButtonBase>();
        clickHeard = button->onClick.AddListener([this] { ++clicks; });
        button->Initialize();
        scene.Step();
    }
    Vector2 contentPosition() const { return scroll->content->anchoredPosition; }

    platform::ui::test::UiTestScene scene;
    Ref<platform::GameObject> canvas;
    Ref<platform::ui::ScrollRect> scroll;
    Ref<ButtonBase> button;
    int clicks = 0;
    // Declared last and so destroyed first: the listener captures this and writes clicks, and it
    // goes before the button reference and the scene do.
    platform::Subscription clickHeard;
};

TEST_F(ButtonsTest, ShortMovesClickAndHalfAnInchHandsTheGestureToTheScrollView) {
    // 0.3 inch inside the button: a click, the list stays.
    scene.MouseDown({200, 150});
    // Two moves of 15 pixels each end 30 pixels from the press, below the 50 pixel threshold.
    scene.MouseMove({200, 165});
    scene.MouseMove({200, 180});
    scene.MouseUp();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(contentPosition(), (Vector2{0, -2000}));

    // 0.6 inch: handed over at 0.5, the list follows the same gesture from there, no click.
    scene.MouseDown({200, 150});
    // 30 pixels is still the button's gesture; the next move reaches 60 pixels and crosses the
    // threshold, while y 210 is still inside the button. The hand-over therefore comes from the
    // distance and not from leaving the button.
    scene.MouseMove({200, 180});
    scene.MouseMove({200, 210});
    EXPECT_TRUE(button->isDragging());
    EXPECT_FALSE(button->IsPressedDown);
    EXPECT_TRUE(scroll->isDragging());
    scene.MouseMove({200, 250});
    // Scrolling counts from the hand-over point and not from the press: only the 40 pixels from y
    // 210 to 250 move the content, -2000 + 40 = -1960. Counting from the press would have made it
    // jump by 100.
    EXPECT_EQ(contentPosition(), (Vector2{0, -1960}));
    scene.MouseUp();
    // Still the one click of the first gesture.
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isDragging());
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ButtonsTest, SlidingOffOrBeingDisabledWhileHeldReleasesWithoutAClick) {
    scene.MouseDown({200, 150});
    // x 600 is beyond the button's right edge at 400 but still over the list. The press must end
    // during this move, before the mouse button comes up.
    scene.MouseMove({600, 150});
    EXPECT_FALSE(button->IsPressedDown);
    scene.MouseUp();
    EXPECT_EQ(clicks, 0);

    scene.MouseDown({200, 150});
    // Disabled between press and release, so the release finds a button that may no longer click.
    // It stays disabled for the third press below.
    button->SetInteractable(false);
    scene.MouseUp();
    EXPECT_EQ(clicks, 0);
    scene.MouseDown({200, 150});
    EXPECT_FALSE(button->IsPressedDown);  // a disabled button ignores presses
}

TEST_F(ButtonsTest, ZeroDotsPerInchHandsEveryDragOverAtOnce) {
    // Half an inch at 0 dpi is 0 pixels, so the 12 pixel move below is already a drag; at the 100
    // dpi of SetUp it would have stayed a click. The value changes after Initialize has run, so
    // the threshold must not be cached there.
    scene.engine.screen().dpi = 0;
    scene.MouseDown({200, 150});
    scene.MouseMove({200, 162});
    EXPECT_TRUE(button->isDragging());
    scene.MouseUp();
    EXPECT_EQ(clicks, 0);
}

// Injected, the button measures the drag threshold on its container's screen, not its world's: at 1000
// dpi the 0.6 inch move that hands over at the world's 100 dpi stays a click.
TEST_F(ButtonsTest, AnInjectedButtonMeasuresTheDragThresholdOnTheContainersScreen) {
    auto screen = std::make_shared<platform::Screen>();
    screen->dpi = 1000;
    platform::DiContainer container;
    container.Bind<platform::Screen>().FromInstance(screen);
    // SetUp has already called Initialize, so injection has to take effect on a running button.
    // Half an inch at 1000 dpi is 500 pixels, far more than the 60 moved below.
    container.Inject(button);

    scene.MouseDown({200, 150});
    scene.MouseMove({200, 180});
    scene.MouseMove({200, 210});
    EXPECT_FALSE(button->isDragging());
    EXPECT_FALSE(scroll->isDragging());
    scene.MouseUp();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(contentPosition(), (Vector2{0, -2000}));
}

// A plain button (no scroll view) whose background is its own image.
struct ColoredButton {
    explicit ColoredButton(bool changeColor, Color resting) {
        auto canvas = scene.AddCanvas("Canvas");
        auto object = scene.AddElement(canvas, "Button", {0, 0, 200, 200});
        button = object->AddComponent<ButtonBase>();
        // The image comes with the element, so background() reads the same component that the
        // button recolours.
        button->background_ = object->GetComponent<platform::ui::Image>();
        button->changeColor_ = changeColor;
        button->enabledColor_ = resting;
        releaseHeard = button->onClickReleased.AddListener([this] { ++released; });
        // The colour fields are set before Initialize, so the first fade already heads for the
        // resting colour that the tests take as their starting point.
        button->Initialize();
        scene.Step(0.2f);  // past the fade to the resting colour
    }
    Color background() const { return button->background_->color; }
    // Advances in frames of 0.01 s. The 1e-4 margin keeps rounding in the running sum from adding
    // a frame: 0.3 s gives 30 steps, even if the sum ends up slightly below 0.3.
    void StepFor(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) scene.Step(0.01f);
    }

    platform::ui::test::UiTestScene scene;
    Ref<ButtonBase> button;
    int released = 0;
    platform::Subscription releaseHeard;
};

TEST(ButtonBaseTest, PressingDarkensTheBackgroundAQuarterOfTheWayToOpaqueBlack) {
    struct Row {
        Color resting;
        Color pressed;
    };
    // Each channel moves a quarter of the way to (0, 0, 0, 1): colour becomes c * 0.75 and alpha a
    // + (1 - a) * 0.25. In the second row 0.8 becomes 0.6 and alpha 0.6 becomes 0.7. The last row
    // is already black, so only its alpha rises, from 0 to 0.25.
    const Row rows[] = {
        {{1, 1, 1, 1}, {0.75f, 0.75f, 0.75f, 1}},
        {{0.4f, 0.8f, 0.2f, 0.6f}, {0.3f, 0.6f, 0.15f, 0.7f}},
        {{0, 0, 0, 0}, {0, 0, 0, 0.25f}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.resting.r << " " << row.resting.a);
        ColoredButton fixture(true, row.resting);
        EXPECT_EQ(fixture.background(), row.resting);
        fixture.scene.MouseDown({100, 100});
        // Longer than the fade, so the colour read next is the final one and not a value on the
        // way.
        fixture.StepFor(0.3f);
        const Color pressed = fixture.background();
        EXPECT_NEAR(pressed.r, row.pressed.r, 1e-5);
        EXPECT_NEAR(pressed.g, row.pressed.g, 1e-5);
        EXPECT_NEAR(pressed.b, row.pressed.b, 1e-5);
        EXPECT_NEAR(pressed.a, row.pressed.a, 1e-5);
        fixture.scene.MouseUp();
        fixture.StepFor(0.3f);
        EXPECT_EQ(fixture.background(), row.resting);
    }
}

TEST(ButtonBaseTest, ReleasedIsRaisedWhenTheColourIsBackOrAtOnceWithoutColour) {
    struct Row {
        bool changeColor;
        int atRelease;  // raised on the release frame
        int after0_15;  // by 0.15 s later
        int after0_25;  // by 0.25 s later
    };
    // Without a colour change there is no fade to wait for, so the event comes on the release
    // frame. With one it waits for the fade back, which ends between 0.15 and 0.25 s after the
    // release.
    const Row rows[] = {{false, 1, 1, 1}, {true, 0, 0, 1}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.changeColor ? "changing colour" : "fixed colour");
        ColoredButton fixture(row.changeColor, {0.5f, 0.5f, 0.5f, 1});
        fixture.scene.MouseDown({100, 100});
        fixture.StepFor(0.3f);
        EXPECT_EQ(fixture.released, 0);
        fixture.scene.MouseUp();
        EXPECT_EQ(fixture.released, row.atRelease);
        fixture.StepFor(0.15f);
        EXPECT_EQ(fixture.released, row.after0_15);
        // Adds to the 0.15 s already stepped, which makes 0.25 s since the release.
        fixture.StepFor(0.1f);
        EXPECT_EQ(fixture.released, row.after0_25);
        fixture.StepFor(0.5f);
        EXPECT_EQ(fixture.released, 1);  // once per release
    }
}

// Injected, the button fades on its container's tweens: the world's frames leave the colour alone, the
// stand-in's update brings it.
TEST(ButtonBaseTest, AnInjectedButtonFadesOnTheContainersTweensNotItsWorlds) {
    const Color resting{0.5f, 0.5f, 0.5f, 1};
    const Color target{1, 0, 0, 1};
    ColoredButton fixture(true, resting);
    auto tweens = std::make_shared<platform::tween::TweenManager>();
    platform::DiContainer container;
    container.Bind<platform::tween::TweenManager>().FromInstance(tweens);
    container.Inject(fixture.button);
    // Taken as a baseline, since the world may have tweens of its own; the comparison below then
    // shows only whether SetColorBackground added one there.
    const auto worldTweens = fixture.scene.engine.tweens().activeCount();

    fixture.button->SetColorBackground(target);
    EXPECT_GT(tweens->activeCount(), 0u);
    EXPECT_EQ(fixture.scene.engine.tweens().activeCount(), worldTweens);
    fixture.StepFor(0.5f);
    EXPECT_EQ(fixture.background(), resting);
    // One manual update of a full second is enough to finish the fade, which half a second of
    // world frames did not move at all.
    tweens->Update(1.0f, 1.0f);
    EXPECT_EQ(fixture.background(), target);
}

// A toggle of 100 x 40 expanding to 200 x 40, with a label, an icon and (when asked) a name group.
struct ToggleFixture {
    // Builds the toggle in its normal look: the layout starts at the normal size and the name
    // group at alpha 0. Without a name group, nameGroup stays null and the button has to work
    // without one.
    explicit ToggleFixture(bool withNameGroup) {
        auto canvas = scene.AddCanvas("Canvas");
        auto object = scene.AddElement(canvas, "Toggle", {0, 0, 100, 40});
        object->AddComponent<platform::ui::Toggle>();
        layout = object->AddComponent<platform::ui::LayoutElement>();
        layout->SetPreferredSize({100, 40});
        button = object->AddComponent<ButtonToggle>();
        button->element_ = layout;
        button->background_ = object->GetComponent<platform::ui::Image>();
        // Elements created with false get their own Text or CanvasGroup added; the icon leaves
        // that argument out and finds an Image already there.
        button->label_ =
            scene.AddElement(object, "Label", {0, 0, 100, 40}, false)->AddComponent<platform::ui::Text>();
        button->icon_ = scene.AddElement(object, "Icon", {0, 0, 40, 40})->GetComponent<platform::ui::Image>();
        if (withNameGroup) {
            nameGroup = scene.AddElement(object, "Name", {0, 0, 100, 40}, false)
                            ->AddComponent<platform::ui::CanvasGroup>();
            nameGroup->alpha = 0;
            button->nameGroup_ = nameGroup;
        }
        button->normalSize_ = {100, 40};
        button->expandedSize_ = {200, 40};
        button->normalBackground_ = "tab_normal";
        button->expandedBackground_ = "tab_expanded";
        button->normalBackgroundColor_ = {0.5f, 0.5f, 0.5f, 1};
        button->expandedBackgroundColor_ = {1, 0.8f, 0.2f, 1};
        button->normalLabelColor_ = {0.2f, 0.2f, 0.2f, 1};
        button->expandedLabelColor_ = {1, 1, 1, 1};
        button->Initialize();
        // A frame of zero length: the scene runs once after Initialize, but no animation time
        // passes.
        scene.Step(0);
    }
    void StepFor(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.01f) scene.Step(0.01f);
    }

    platform::ui::test::UiTestScene scene;
    Ref<platform::ui::LayoutElement> layout;
    Ref<ButtonToggle> button;
    Ref<platform::ui::CanvasGroup> nameGroup;
};

TEST(ButtonToggleTest, SelectingExpandsAndDeselectingRestoresEveryLook) {
    struct Look {
        Vector2 size;
        const char* sprite;
        Color background;
        Color label;
        float nameAlpha;
    };
    const Look expanded{{200, 40}, "tab_expanded", {1, 0.8f, 0.2f, 1}, {1, 1, 1, 1}, 1};
    const Look normal{{100, 40}, "tab_normal", {0.5f, 0.5f, 0.5f, 1}, {0.2f, 0.2f, 0.2f, 1}, 0};
    struct Row {
        bool withNameGroup;
        float frame;  // the frame time the animations are stepped with
    };
    // The frame times range from fine steps to one frame of 0.5 s that is longer than the whole
    // animation. The final look must be the same for each of them, so an animation may not depend
    // on passing through its intermediate values.
    const Row rows[] = {{true, 0.01f}, {false, 0.01f}, {true, 0.1f}, {false, 0.1f}, {true, 0.5f}};
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << (row.withNameGroup ? "name group" : "no name group") << ", frames of " << row.frame);
        ToggleFixture fixture(row.withNameGroup);
        int selected = 0;
        int deselected = 0;
        const auto selectedHeard = fixture.button->onSelected.AddListener([&](bool) { ++selected; });
        const auto deselectedHeard = fixture.button->onDeselected.AddListener([&](bool) { ++deselected; });
        // Compares with EXPECT_EQ and no tolerance, so the animations have to end on the
        // configured values. The icon has no colour of its own in the table: it takes the label's.
        auto expect = [&](const Look& look) {
            EXPECT_EQ(fixture.layout->preferredSize(), look.size);
            EXPECT_EQ(fixture.button->background_->sprite, look.sprite);
            EXPECT_EQ(fixture.button->background_->color, look.background);
            EXPECT_EQ(fixture.button->label_->color, look.label);
            EXPECT_EQ(fixture.button->icon_->color, look.label);
            if (fixture.nameGroup) {
                EXPECT_EQ(fixture.nameGroup->alpha, look.nameAlpha);
            }
        };
        fixture.button->Select();
        EXPECT_TRUE(fixture.button->IsSelected());
        // Steps until at least 0.3 s have passed, which is a single step for frames of 0.5 s.
        for (int i = 0; i * row.frame < 0.3f; ++i) fixture.scene.Step(row.frame);
        expect(expanded);
        fixture.button->Deselect();
        EXPECT_FALSE(fixture.button->IsSelected());
        for (int i = 0; i * row.frame < 0.3f; ++i) fixture.scene.Step(row.frame);
        expect(normal);
        // Both events fire once for the whole round trip, however many frames it took.
        EXPECT_EQ(selected, 1);
        EXPECT_EQ(deselected, 1);
    }
}

TEST(ButtonToggleTest, DeselectingHoldsTheExpandedSpriteUntilNineTenthsOfTheWay) {
    ToggleFixture fixture(true);
    fixture.button->Select();
    fixture.StepFor(0.3f);
    fixture.button->Deselect();
    // Together with the 0.06 s further down this brackets the sprite change: still expanded at
    // 0.15 s after Deselect, back to normal at 0.21 s.
    fixture.StepFor(0.15f);
    EXPECT_EQ(fixture.button->background_->sprite, "tab_expanded");
    // The width is still above its normal 100 here, so the sprite is held while the toggle is on
    // its way back and not after it has arrived.
    EXPECT_GT(fixture.layout->preferredWidth, 100);
    fixture.StepFor(0.06f);
    EXPECT_EQ(fixture.button->background_->sprite, "tab_normal");
}

TEST(ButtonRepeatableTest, HoldingClicksFasterAndFaster) {
    platform::ui::test::UiTestScene scene;
    auto canvas = scene.AddCanvas("Canvas");
    auto button = scene.AddElement(canvas, "Upgrade", {0, 0, 200, 200})->AddComponent<ButtonRepeatable>();
    button->Initialize();
    std::vector<float> times;
    // Stores the engine time of each click, so the gaps below are differences between neighbouring
    // entries.
    const auto heard = button->onClick.AddListener([&] { times.push_back(scene.engine.clock().time()); });
    // Clicks can only land on frames, so the frame length limits how precisely a gap can be
    // measured. The tolerance of 1.5 frames is 3 ms, half of the 6 ms by which neighbouring gaps
    // differ.
    constexpr float kFrame = 0.002f;
    for (int i = 0; i < 250; ++i) scene.Step(kFrame);  // the last click (none) is long past

    // Sets the input directly on the input object, so that the first short frame of the loop below
    // is the one that sees the press. The check on times[0] relies on it: 250 frames of idling
    // plus one, about 0.502 s.
    scene.input().MoveMouse({100, 100});
    scene.input().PressMouseButton(0);
    for (int i = 0; i < 2000; ++i) scene.Step(kFrame);
    scene.MouseUp();
    const auto count = times.size();
    // 0.4 s of frames is eight times the shortest repeat gap of 0.05 s, so a repeat that kept
    // running would show up in the count.
    for (int i = 0; i < 200; ++i) scene.Step(kFrame);
    EXPECT_EQ(times.size(), count);  // nothing on or after the release

    // An assertion and not an expectation, because the table below reads up to times[29].
    ASSERT_GT(times.size(), 30u);
    EXPECT_NEAR(times[0], 250 * kFrame + kFrame, kFrame * 1.5f);  // on the first frame of the press
    struct Gap {
        std::size_t after;  // click index
        float seconds;
    };
    // The first repeat comes after 0.5 s and the next after 0.2 s. From click 2 on, each gap is
    // 0.006 s shorter than the one before: 0.182 - 21 * 0.006 = 0.056 after click 23. After click
    // 24 it reaches 0.05 and stays there, as the row for click 28 checks.
    const std::vector<Gap> gaps{{0, 0.5f},    {1, 0.2f},   {2, 0.182f}, {3, 0.176f},
                                {23, 0.056f}, {24, 0.05f}, {28, 0.05f}};
    for (const auto& gap : gaps) {
        SCOPED_TRACE(gap.after);
        EXPECT_NEAR(times[gap.after + 1] - times[gap.after], gap.seconds, kFrame * 1.5f);
    }
}

TEST(TabButtonsGroupTest, SelectingATabDeselectsTheOthersAndBlocksThemBriefly) {
    platform::ui::test::UiTestScene scene;
    auto canvas = scene.AddCanvas("Canvas");
    auto tabs = scene.AddElement(canvas, "Tabs", {0, 0, 900, 200}, false);
    auto group = tabs->AddComponent<TabButtonsGroup>();
    std::vector<Ref<TabButton>> buttons;
    // Three tabs side by side, 300 wide each, with their centres at x 150, 450 and 750. They are
    // added before the group's Initialize.
    for (int i = 0; i < 3; ++i)
        buttons.push_back(scene.AddElement(tabs, "Tab" + std::to_string(i), {i * 300.0f, 0, 300, 200})
                              ->AddComponent<TabButton>());
    std::vector<int> reported;
    group->Initialize();
    // Added after Initialize, so a report raised during it would not be recorded; the list is
    // meant to hold what the taps cause.
    const auto heard = group->onTabSelected.AddListener([&](int index) { reported.push_back(index); });
    scene.Step(0.3f);
    // Collects the flags of all tabs in order, so one comparison shows both the tab that is on and
    // those that are off.
    auto selected = [&] {
        std::vector<bool> flags;
        for (const auto& tab : buttons) flags.push_back(tab->IsSelected);
        return flags;
    };
    EXPECT_EQ(selected(), (std::vector<bool>{true, false, false}));

    scene.Click({750, 100});
    EXPECT_EQ(group->SelectedTabButtonIndex, 2);
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(buttons[1]->Interactable());
    scene.Click({450, 100});  // blocked for 0.2 s
    EXPECT_EQ(selected(), (std::vector<bool>{false, false, true}));

    // Outlasts the 0.2 s block, after which the same tap that was ignored above works.
    scene.Step(0.25f);
    EXPECT_TRUE(buttons[1]->Interactable());
    scene.Click({450, 100});
    scene.Click({450, 100});  // already selected: nothing again
    scene.Step(0.3f);
    EXPECT_EQ(selected(), (std::vector<bool>{false, true, false}));
    // Two entries for four taps: neither the blocked tap nor the one on the already selected tab
    // is reported.
    EXPECT_EQ(reported, (std::vector<int>{2, 1}));
}

// Whatever the player taps, exactly one tab stays selected; tapping the selected one keeps it on.
TEST(TabButtonsGroupTest, TheGroupKeepsExactlyOneTabOn) {
    platform::ui::test::UiTestScene scene;
    auto canvas = scene.AddCanvas("Canvas");
    auto tabs = scene.AddElement(canvas, "Tabs", {0, 0, 900, 200}, false);
    auto group = tabs->AddComponent<TabButtonsGroup>();
    std::vector<Ref<TabButton>> buttons;
    for (int i = 0; i < 3; ++i)
        buttons.push_back(scene.AddElement(tabs, "Tab" + std::to_string(i), {i * 300.0f, 0, 300, 200})
                              ->AddComponent<TabButton>());
    group->Initialize();
    scene.Step(0.3f);
    struct Tap {
        int tab;
        int selectedAfter;
    };
    // Covers a tap on the tab that is on from the start, second taps on a selected tab, and a
    // return to the first tab after the others.
    const Tap taps[] = {{0, 0}, {0, 0}, {1, 1}, {1, 1}, {2, 2}, {0, 0}, {0, 0}};
    for (const auto& tap : taps) {
        SCOPED_TRACE(::testing::Message() << "tap on " << tap.tab);
        scene.Click({tap.tab * 300.0f + 150, 100});
        // Waits out the 0.2 s block that follows a selection, so the next tap is not ignored.
        scene.Step(0.3f);
        int on = 0;
        for (const auto& tab : buttons) on += tab->IsSelected ? 1 : 0;
        EXPECT_EQ(on, 1);
        EXPECT_TRUE(buttons[static_cast<std::size_t>(tap.selectedAfter)]->IsSelected);
        EXPECT_EQ(group->SelectedTabButtonIndex, tap.selectedAfter);
    }
}

}  // namespace
}  // namespace core::ui
