/*
 * Drives a sliding toggle switch and a group of three tabs in a simulated UI scene, and checks
 * their state, positions, colours, alphas and events. Each fixture builds the element tree, fills
 * the components' fields by name through SetField and leaves the tests to move time with
 * scene.Step. A check placed before any step proves an immediate change, a few small steps catch a
 * transition midway, and thirty steps of 0.01 s let it end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/ButtonBase.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"
#include "salon/ui/SetField.h"
#include "salon/ui/framework/buttons/TabButtonWidget.h"
#include "salon/ui/framework/buttons/TabGroupWidget.h"
#include "salon/ui/framework/buttons/ToggleButton.h"

namespace salon::ui::framework {
namespace {

using platform::Color;
using platform::Ref;
using platform::Vector2;
using platform::ui::CanvasGroup;
using uitest::SetField;

const Color kOn{0, 1, 0, 1};
const Color kOff{0.5f, 0.5f, 0.5f, 1};

// A 200 x 100 switch whose knob slides between x 0 (off) and x 100 (on).
class ToggleButtonTest : public ::testing::Test {
  public:
    // Initialize is left to the tests, which call it before anything else that counts, because it
    // drops listeners added earlier. The fields have to be set by then, as Initialize already
    // places the knob and colours the background.
    ToggleButtonTest() {
        const auto canvas = scene.AddCanvas("Canvas");
        const auto object = scene.AddElement(canvas, "Toggle", {0, 0, 200, 100});
        toggle = object->AddComponent<ToggleButton>();
        knob = scene.AddElement(object, "Knob", {0, 0, 100, 100}, false)
                   ->GetComponent<platform::ui::RectTransform>();
        const auto on = scene.AddElement(object, "On", {100, 0, 1, 1}, false)
                            ->GetComponent<platform::ui::RectTransform>();
        const auto off =
            scene.AddElement(object, "Off", {0, 0, 1, 1}, false)->GetComponent<platform::ui::RectTransform>();
        background = object->GetComponent<platform::ui::Image>();
        SetField(*toggle, "_switchTransform", knob);
        SetField(*toggle, "_switchOnPoint", on);
        SetField(*toggle, "_switchOffPoint", off);
        SetField(*toggle, "_backgroundImage", background);
        SetField(*toggle, "_backgroundOnColor", kOn);
        SetField(*toggle, "_backgroundOffColor", kOff);
    }
    // Goes through the scene's pointer instead of calling Toggle. The point (150, 50) lies inside
    // the 200 x 100 switch, in the half that the knob leaves free while off.
    void Release() { scene.Click({150, 50}); }

    platform::ui::test::UiTestScene scene;
    Ref<ToggleButton> toggle;
    Ref<platform::ui::RectTransform> knob;
    Ref<platform::ui::Image> background;
    std::vector<bool> heard;
    // Declared after `toggle` and `heard`, so it is destroyed before both of them.
    platform::Subscription listening;
};

TEST_F(ToggleButtonTest, InitialiseShowsTheStateAtOnceAndOnlyTheNewListenersHearIt) {
    int stale = 0;
    const auto old = toggle->onToggle.AddListener([&](bool) { ++stale; });
    toggle->Initialize(false);
    EXPECT_EQ(stale, 0) << "Initialize drops the listeners it found";
    EXPECT_FALSE(toggle->IsOn());
    // No step has run since Initialize, so the knob and the colour must have been set directly and
    // not by a slide.
    EXPECT_EQ(knob->anchoredPosition, (Vector2{0, 0}));
    EXPECT_EQ(background->color, kOff);

    listening = toggle->onToggle.AddListener([&](bool on) { heard.push_back(on); });
    toggle->ForceToggleNoCallback(true);
    EXPECT_TRUE(toggle->IsOn());
    // Again without a step: the forced change jumps from x 0 to x 100.
    EXPECT_EQ(knob->anchoredPosition, (Vector2{100, 0}));
    EXPECT_EQ(background->color, kOn);
    EXPECT_TRUE(heard.empty()) << "no event without the callback";
}

TEST_F(ToggleButtonTest, AReleaseFlipsItWithASlide) {
    toggle->Initialize(false);
    listening = toggle->onToggle.AddListener([&](bool on) { heard.push_back(on); });
    Release();
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_EQ(heard, (std::vector<bool>{true}));
    // Read before the loop below steps the scene, so the click may start the slide but must not
    // place the knob at its end. The state and the event, in contrast, have already changed.
    EXPECT_LT(knob->anchoredPosition.x, 100) << "still sliding";
    for (int i = 0; i < 30; ++i) scene.Step(0.01f);
    EXPECT_EQ(knob->anchoredPosition, (Vector2{100, 0}));
    EXPECT_EQ(background->color, kOn);
}

TEST_F(ToggleButtonTest, ASecondFlipFinishesTheRunningSlideAtOnceBeforeSlidingBack) {
    toggle->Initialize(false);
    toggle->Toggle(true, false);
    // Five steps make 0.05 s, which leaves the knob strictly between 0 and 100. The two ASSERTs
    // stop the test otherwise, since a slide that had not begun or had already ended would make
    // the next check prove nothing.
    for (int i = 0; i < 5; ++i) scene.Step(0.01f);
    ASSERT_GT(knob->anchoredPosition.x, 0);
    ASSERT_LT(knob->anchoredPosition.x, 100);
    toggle->Toggle(false, false);
    // The knob was midway a moment ago and no step has run since, so only the second Toggle can
    // have moved it to 100. The slide back then starts from the on point.
    EXPECT_EQ(knob->anchoredPosition, (Vector2{100, 0})) << "the first slide ended at its end";
    EXPECT_EQ(background->color, kOn);
    for (int i = 0; i < 30; ++i) scene.Step(0.01f);
    EXPECT_EQ(knob->anchoredPosition, (Vector2{0, 0}));
    EXPECT_EQ(background->color, kOff);
}

// Three tabs, each with a tab image and a panel holding a button.
class TabGroupWidgetTest : public ::testing::Test {
  public:
    TabGroupWidgetTest() {
        const auto canvas = scene.AddCanvas("Canvas");
        group = scene.AddElement(canvas, "Tabs", {0, 0, 900, 100}, false)->AddComponent<TabGroupWidget>();
        std::vector<Ref<TabButtonWidget>> list;
        // Tab i covers x from 300 * i to 300 * i + 300. The vectors are filled in the same pass,
        // so one index names the same tab, panel, button and image in each of them.
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Tab" + std::to_string(i);
            auto object = scene.AddElement(group->gameObject(), name, {300.0f * i, 0, 300, 100});
            auto tab = object->AddComponent<TabButtonWidget>();
            auto panel = scene.AddElement(canvas, name + "Panel", {0, 200, 900, 900}, false);
            panels.push_back(panel->AddComponent<CanvasGroup>());
            panelButtons.push_back(
                scene.AddElement(panel, "Button", {0, 0, 100, 100})->AddComponent<core::ui::ButtonBase>());
            images.push_back(object->GetComponent<platform::ui::Image>());
            SetField(*tab, "_submenuToShow", panels.back());
            SetField(*tab, "_tabImage", images.back());
            tabs.push_back(tab);
            list.push_back(tab);
        }
        // The list is set before Initialize, and its order decides the index that each tab
        // reports.
        SetField(*group, "_tabulationButtonWidgets", list);
        group->Initialize();
        for (const auto& button : panelButtons) button->Initialize();
    }
    // Thirty steps of 0.01 s make 0.3 s, longer than a tab's 0.2 s fade.
    void Settle() {
        for (int i = 0; i < 30; ++i) scene.Step(0.01f);
    }
    std::vector<bool> Selected() const {
        std::vector<bool> selected;
        for (const auto& tab : tabs) selected.push_back(tab->IsSelected());
        return selected;
    }
    // Reads each panel object's own active flag, so a hidden panel must be deactivated and not
    // merely transparent.
    std::vector<bool> PanelsShown() const {
        std::vector<bool> shown;
        for (const auto& panel : panels) shown.push_back(panel->gameObject()->activeSelf());
        return shown;
    }

    platform::ui::test::UiTestScene scene;
    Ref<TabGroupWidget> group;
    std::vector<Ref<TabButtonWidget>> tabs;
    std::vector<Ref<CanvasGroup>> panels;
    std::vector<Ref<core::ui::ButtonBase>> panelButtons;
    std::vector<Ref<platform::ui::Image>> images;
};

TEST_F(TabGroupWidgetTest, SelectClampsTheIndexToTheTabs) {
    struct Row {
        int index;
        std::vector<bool> selected;
    };
    // With three tabs, 7 becomes 2 and -1 becomes 0. The rows share one group, so each also checks
    // that the previous row's choice is undone: the selection moves from 2 to 0 and then to 1.
    const Row rows[] = {{7, {false, false, true}}, {-1, {true, false, false}}, {1, {false, true, false}}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.index);
        group->Select(row.index);
        Settle();
        EXPECT_EQ(Selected(), row.selected);
        EXPECT_EQ(PanelsShown(), row.selected);
        for (std::size_t i = 0; i < tabs.size(); ++i) EXPECT_EQ(images[i]->color.a, row.selected[i] ? 1 : 0);
    }
}

TEST_F(TabGroupWidgetTest, IndicesAreTheTabsPositionsAndAClickOnATabDeselectsTheOthers) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs[i]->Index(), i);
    group->Select(0);
    Settle();
    std::vector<int> clicked;
    const auto heard = tabs[2]->onClicked.AddListener([&](int index) { clicked.push_back(index); });
    // x 750 falls in the third tab, which covers 600 to 900.
    scene.Click({750, 50});
    Settle();
    EXPECT_EQ(clicked, (std::vector<int>{2}));
    EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(PanelsShown(), (std::vector<bool>{false, false, true}));

    // The selected tab ignores a second tap; a tab in its 0.2 s fade ignores Select.
    scene.Click({750, 50});
    EXPECT_EQ(clicked, (std::vector<int>{2}));
    // Select and Unselect are called on the tab itself here, so the group does not change the
    // other tabs. Unselect is accepted during the fade in and leaves the tab in transition, and
    // the Select that follows at once is ignored.
    tabs[0]->Select();
    scene.Step(0.01f);
    EXPECT_TRUE(tabs[0]->IsTransitioning());
    tabs[0]->Unselect();
    scene.Step(0.01f);
    // Must hold for the last check to mean anything: a tab at rest would accept the Select.
    ASSERT_TRUE(tabs[0]->IsTransitioning());
    tabs[0]->Select();
    EXPECT_FALSE(tabs[0]->IsSelected()) << "in transition";
}

// The panel's content must take clicks once shown: the buttons ask the nearest canvas group.
TEST_F(TabGroupWidgetTest, AShownPanelIsInteractableAgainAndAHiddenOneIsNot) {
    group->Select(1);
    // One 0.01 s step is well within the fade, so the panel is on its way in but does not take
    // input yet.
    scene.Step(0.01f);
    EXPECT_FALSE(panels[1]->interactable) << "not while fading in";
    Settle();
    EXPECT_TRUE(panels[1]->interactable);
    EXPECT_EQ(panels[1]->alpha, 1);
    // The button is a child of the panel, so its answer comes from the CanvasGroup on that panel
    // and shows that the flag reaches the content.
    EXPECT_TRUE(panelButtons[1]->IsParentCanvasInteractable());
    EXPECT_FALSE(panels[0]->interactable);

    std::vector<std::string> events;
    const auto pre = tabs[1]->onPreHideMenu.AddListener([&] { events.push_back("pre-hide"); });
    const auto post = tabs[1]->onPostHideMenu.AddListener([&] { events.push_back("post-hide"); });
    // The click of the selected tab hides the others, and Select hides them once more: the second hide ends
    // the first at once.
    group->Select(2);
    Settle();
    // The order matters as well as the count: a pre-hide directly after another pre-hide would
    // mean that the second hide began before the first had reported its end.
    EXPECT_EQ(events, (std::vector<std::string>{"pre-hide", "post-hide", "pre-hide", "post-hide"}));
    EXPECT_FALSE(panels[1]->interactable);
    EXPECT_TRUE(panels[2]->interactable);
}

}  // namespace
}  // namespace salon::ui::framework
