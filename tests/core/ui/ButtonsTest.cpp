#include <gtest/gtest.h>

#include <vector>

#include "core/ui/ButtonBase.h"
#include "core/ui/ButtonRepeatable.h"
#include "core/ui/TabButton.h"
#include "core/ui/TabButtonsGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTestScene.h"

namespace core::ui {
namespace {

using platform::Ref;
using platform::Vector2;

// A vertical list (1000 x 1000 view, 3000 tall content) holding one button, on a 100 dpi screen: half
// an inch is 50 pixels.
class ButtonsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        scene.engine.screen().dpi = 100;
        canvas = scene.AddCanvas("Canvas");
        auto list = scene.AddElement(canvas, "List", {0, 0, 1000, 1000});
        scroll = list->AddComponent<platform::ui::ScrollRect>();
        scroll->horizontal = false;
        scroll->inertia = false;
        scroll->movementType = platform::ui::MovementType::Unrestricted;
        auto content = scene.AddElement(list, "Content", {0, -2000, 1000, 3000});
        scroll->content = content->GetComponent<platform::ui::RectTransform>();
        scroll->viewport = list->GetComponent<platform::ui::RectTransform>();
        auto object = scene.AddElement(content, "Button", {100, 2100, 300, 200});
        button = object->AddComponent<ButtonBase>();
        button->onClick.AddListener(this, [this] { ++clicks; });
        button->Initialize();
        scene.Step();
    }
    Vector2 contentPosition() const { return scroll->content->anchoredPosition; }

    platform::ui::test::UiTestScene scene;
    Ref<platform::GameObject> canvas;
    Ref<platform::ui::ScrollRect> scroll;
    Ref<ButtonBase> button;
    int clicks = 0;
};

TEST_F(ButtonsTest, ShortMovesClickAndHalfAnInchHandsTheGestureToTheScrollView) {
    // 0.3 inch inside the button: a click, the list stays.
    scene.MouseDown({200, 150});
    scene.MouseMove({200, 165});
    scene.MouseMove({200, 180});
    scene.MouseUp();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(contentPosition(), (Vector2{0, -2000}));

    // 0.6 inch: handed over at 0.5, the list follows the same gesture from there, no click.
    scene.MouseDown({200, 150});
    scene.MouseMove({200, 180});
    scene.MouseMove({200, 210});
    EXPECT_TRUE(button->isDragging());
    EXPECT_FALSE(button->IsPressedDown);
    EXPECT_TRUE(scroll->isDragging());
    scene.MouseMove({200, 250});
    EXPECT_EQ(contentPosition(), (Vector2{0, -1960}));
    scene.MouseUp();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->isDragging());
    EXPECT_FALSE(scroll->isDragging());
}

TEST_F(ButtonsTest, SlidingOffOrBeingDisabledWhileHeldReleasesWithoutAClick) {
    scene.MouseDown({200, 150});
    scene.MouseMove({600, 150});
    EXPECT_FALSE(button->IsPressedDown);
    scene.MouseUp();
    EXPECT_EQ(clicks, 0);

    scene.MouseDown({200, 150});
    button->SetInteractable(false);
    scene.MouseUp();
    EXPECT_EQ(clicks, 0);
    scene.MouseDown({200, 150});
    EXPECT_FALSE(button->IsPressedDown);  // a disabled button ignores presses
}

TEST_F(ButtonsTest, ZeroDotsPerInchHandsEveryDragOverAtOnce) {
    scene.engine.screen().dpi = 0;
    scene.MouseDown({200, 150});
    scene.MouseMove({200, 162});
    EXPECT_TRUE(button->isDragging());
    scene.MouseUp();
    EXPECT_EQ(clicks, 0);
}

TEST(ButtonRepeatableTest, HoldingClicksFasterAndFaster) {
    platform::ui::test::UiTestScene scene;
    auto canvas = scene.AddCanvas("Canvas");
    auto button = scene.AddElement(canvas, "Upgrade", {0, 0, 200, 200})->AddComponent<ButtonRepeatable>();
    button->Initialize();
    std::vector<float> times;
    button->onClick.AddListener(&times, [&] { times.push_back(scene.engine.clock().time()); });
    constexpr float kFrame = 0.002f;
    for (int i = 0; i < 250; ++i) scene.Step(kFrame);  // the last click (none) is long past

    scene.input().MoveMouse({100, 100});
    scene.input().PressMouseButton(0);
    for (int i = 0; i < 2000; ++i) scene.Step(kFrame);
    scene.MouseUp();
    const auto count = times.size();
    for (int i = 0; i < 200; ++i) scene.Step(kFrame);
    EXPECT_EQ(times.size(), count);  // nothing on or after the release

    ASSERT_GT(times.size(), 30u);
    EXPECT_NEAR(times[0], 250 * kFrame + kFrame, kFrame * 1.5f);  // on the first frame of the press
    struct Gap {
        std::size_t after;  // click index
        float seconds;
    };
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
    for (int i = 0; i < 3; ++i)
        buttons.push_back(scene.AddElement(tabs, "Tab" + std::to_string(i), {i * 300.0f, 0, 300, 200})
                              ->AddComponent<TabButton>());
    std::vector<int> reported;
    group->Initialize();
    group->onTabSelected.AddListener(&reported, [&](int index) { reported.push_back(index); });
    scene.Step(0.3f);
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

    scene.Step(0.25f);
    EXPECT_TRUE(buttons[1]->Interactable());
    scene.Click({450, 100});
    scene.Click({450, 100});  // already selected: nothing again
    scene.Step(0.3f);
    EXPECT_EQ(selected(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(reported, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace core::ui
