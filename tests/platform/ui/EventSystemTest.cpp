/*
 * Feeds simulated mouse, touch and key input into a test scene and checks which objects receive
 * which interface events, and in what order. SetUp nests a label in a button in a panel, with a
 * second element beside the button, and puts recorders on the button and that element. Recorders
 * and the Selectee component write to the one scene trace, so the order across objects shows;
 * tests clear it between phases. Where a test sets raw input itself, a step has to follow before
 * the events are delivered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/input/GestureRecognizer.h"
#include "platform/log/LogCapture.h"
#include "platform/ui/AxisEventData.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ExecuteEvents.h"
#include "platform/ui/UiTestScene.h"

namespace platform::ui {
namespace {

using test::DragRecorder;
using test::Recorder;
using test::Trace;

// Selected-object events; optionally marks the update event used.
class Selectee : public Component,
                 public ISelectHandler,
                 public IDeselectHandler,
                 public IUpdateSelectedHandler,
                 public IMoveHandler {
  public:
    explicit Selectee(Trace& trace) : trace_(trace) {}
    void OnSelect(BaseEventData&) override { trace_.push_back(name() + ":select"); }
    void OnDeselect(BaseEventData&) override { trace_.push_back(name() + ":deselect"); }
    void OnUpdateSelected(BaseEventData& data) override {
        // A used update event must keep the arrow keys of that frame from reaching OnMove.
        if (useUpdate) data.Use();
    }
    void OnMove(AxisEventData& data) override {
        // The direction is written as its enum number, so the expected lines depend on the order
        // of that enum.
        trace_.push_back(name() + ":move " + std::to_string(static_cast<int>(data.moveDir)));
    }
    bool useUpdate = false;

  private:
    Trace& trace_;
};

// Works on a copy, so the scene's trace stays whole. The fragment is matched anywhere in the line,
// object names included.
Trace Without(Trace trace, const std::string& fragment) {
    std::erase_if(trace, [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    return trace;
}

class EventSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto canvas = scene.AddCanvas("Canvas");
        panel = scene.AddElement(canvas, "Panel", {0, 0, 1000, 1000});
        button = scene.AddElement(panel, "Button", {100, 100, 200, 200});
        label = scene.AddElement(button, "Label", {50, 50, 100, 100});
        other = scene.AddElement(panel, "Other", {600, 100, 200, 200});
        // The label gets no recorder, so what hits it has to climb to the button. The panel has
        // none either; tests that need one add it.
        buttonEvents = scene.Record(button);
        scene.Record(other);
    }

    test::UiTestScene scene;
    Ref<GameObject> panel, button, label, other;
    Ref<Recorder> buttonEvents;
    // With rects measured from the parent's corner, the label spans 100 + 50 = 150 to 250 on both
    // axes and this is its centre. The next point is the centre of the other element, 600 to 800
    // by 100 to 300.
    Vector2 onLabel{200, 200};
    Vector2 onOther{700, 200};
};

TEST_F(EventSystemTest, ATapOnAChildGraphicReachesTheNearestHandlerAbove) {
    scene.Click(onLabel);
    EXPECT_EQ(scene.trace, (Trace{"Button:enter", "Button:down", "Button:up", "Button:click"}));
    EXPECT_EQ(buttonEvents->clickCounts, (std::vector<int>{1}));
    // The mouse still rests on the label after the release.
    EXPECT_TRUE(scene.eventSystem->IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ScreenPointsAreTestedAgainstTheInterfaceOfTheCurrentSystem) {
    const auto& world = scene.engine.world();
    EXPECT_EQ(EventSystem::Current(world).Get(), scene.eventSystem.Get());
    EXPECT_TRUE(EventSystem::IsPointOverInterface(world, onLabel));
    EXPECT_FALSE(EventSystem::IsPointOverInterface(world, {500, 1500}));  // above the panel
    // The canvas and its elements stay as they were; without an enabled event system the same
    // point no longer counts as over the interface.
    scene.eventSystem->SetEnabled(false);
    EXPECT_FALSE(EventSystem::IsPointOverInterface(world, onLabel));
}

TEST_F(EventSystemTest, HoverSendsExitAndEnterUpToTheCommonParent) {
    scene.Record(panel);
    scene.MouseMove(onLabel);
    EXPECT_EQ(scene.trace, (Trace{"Button:enter", "Panel:enter"}));
    scene.trace.clear();
    // The panel holds both elements, so it is neither left nor entered again.
    scene.MouseMove(onOther);
    EXPECT_EQ(scene.trace, (Trace{"Button:exit", "Other:enter"}));
    scene.trace.clear();
    scene.MouseMove({500, 1500});
    // Leaving both at once: the test fixes which exits come, not their order.
    EXPECT_THAT(scene.trace, ::testing::UnorderedElementsAre("Other:exit", "Panel:exit"));
}

TEST_F(EventSystemTest, ReleasingElsewhereDoesNotClick) {
    scene.MouseDown(onLabel);
    scene.MouseMove(onOther);
    scene.MouseUp();
    // The enter and exit lines belong to the move and are dropped. The release goes to the button
    // that was pressed, not to the element now under the pointer.
    EXPECT_EQ(Without(Without(scene.trace, "enter"), "exit"), (Trace{"Button:down", "Button:up"}));
}

TEST_F(EventSystemTest, QuickSecondClickCountsTwoAndASlowOneRestarts) {
    for (int i = 0; i < 2; ++i) scene.Click(onLabel);
    // Long enough for the next click to start again at 1 instead of counting 3.
    scene.engine.Step(0.5f);
    scene.Click(onLabel);
    EXPECT_EQ(buttonEvents->clickCounts, (std::vector<int>{1, 2, 1}));
}

TEST_F(EventSystemTest, FingersCountDoubleTapsToo) {
    // With a mouse present, touch 0 would drive its button as well and mix mouse events into the
    // trace.
    scene.input().SetMousePresent(false);
    for (int i = 0; i < 2; ++i) {
        scene.input().BeginTouch(0, onLabel);
        // The press and the lift each get a frame of their own.
        scene.Step();
        scene.input().EndTouch(0);
        scene.Step();
    }
    EXPECT_EQ(buttonEvents->clickCounts, (std::vector<int>{1, 2}));
    // A finger exits what it entered once it has lifted.
    EXPECT_EQ(scene.trace,
              (Trace{"Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit",
                     "Button:enter", "Button:down", "Button:up", "Button:click", "Button:exit"}));
}

TEST_F(EventSystemTest, AClickOrATapOnAButtonClicksItOnceAndIsOneTapGesture) {
    int taps = 0;
    const auto hook = scene.engine.gestures().onSimpleTap.Subscribe([&](const Gesture&) { ++taps; });
    scene.Click(onLabel);
    scene.Step();
    EXPECT_EQ(buttonEvents->clickCounts, (std::vector<int>{1}));
    EXPECT_EQ(taps, 1) << "the world hears the click as a tap (and finds it over the interface)";

    // A finger with the mouse present: touch 0 drives mouse button 0, which must not click again.
    scene.engine.Step(0.5f);
    scene.input().BeginTouch(0, onLabel);
    scene.Step();
    scene.input().EndTouch(0);
    // The extra frames give a second, mouse-driven click the chance to show up if there were one.
    for (int i = 0; i < 3; ++i) scene.Step();
    EXPECT_EQ(buttonEvents->clickCounts, (std::vector<int>{1, 1}));
    EXPECT_EQ(taps, 2);
}

TEST_F(EventSystemTest, ADragPastTheThresholdTakesThePressAwayFromTheButton) {
    auto dragEvents = scene.Record<DragRecorder>(panel);
    scene.eventSystem->pixelDragThreshold = 10;
    scene.MouseDown(onLabel);
    scene.MouseMove(onLabel + Vector2{6, 0});  // under the threshold: no drag yet
    EXPECT_EQ(Without(scene.trace, "enter"), (Trace{"Button:down", "Panel:potential-drag"}));
    scene.trace.clear();
    scene.MouseMove(onLabel + Vector2{12, 0});
    // The button gets its release after the drag begins and before the first drag event, so it
    // does not stay pressed while the panel is dragged.
    EXPECT_EQ(scene.trace, (Trace{"Panel:begin-drag", "Button:up", "Panel:drag"}));
    scene.trace.clear();
    scene.MouseMove(onLabel + Vector2{40, 0});
    scene.MouseUp();
    // No click and no second pointer-up for the button: the drag owns the gesture.
    EXPECT_EQ(scene.trace, (Trace{"Panel:drag", "Panel:drop", "Panel:end-drag"}));
}

TEST_F(EventSystemTest, AMoveUnderTheThresholdStillClicks) {
    // Gives the panel a drag handler, so a drag could start here. The move below is about 7.1
    // pixels long.
    scene.Record<DragRecorder>(panel);
    scene.MouseDown(onLabel);
    scene.MouseMove(onLabel + Vector2{5, 5});
    scene.MouseUp();
    EXPECT_EQ(buttonEvents->clickCounts, (std::vector<int>{1}));
}

TEST_F(EventSystemTest, WheelScrollGoesToTheNearestScrollHandler) {
    auto dragEvents = scene.Record<DragRecorder>(panel);
    scene.input().MoveMouse(onLabel);
    scene.input().Scroll({0, 3});
    scene.Step();
    // Neither the label nor the button reports a scroll, so it climbs to the panel.
    EXPECT_EQ(Without(scene.trace, "enter"), (Trace{"Panel:scroll"}));
    EXPECT_EQ(dragEvents->lastScroll, Vector2(0, 3));
}

TEST_F(EventSystemTest, PressingElsewhereDeselectsAndUsedUpdatesStopNavigation) {
    auto selectee = button->AddComponent<Selectee>(scene.trace);
    scene.Step();
    scene.eventSystem->SetSelectedGameObject(button);
    EXPECT_EQ(scene.eventSystem->currentSelectedGameObject(), button);

    // Arrow keys move the selected object, unless its update event was used.
    scene.input().PressKey(KeyCode::RightArrow);
    scene.Step();
    scene.input().ReleaseKey(KeyCode::RightArrow);
    // Set before the left arrow is pressed: that key must leave no line, so the only move in the
    // trace comes from the right arrow.
    selectee->useUpdate = true;
    scene.input().PressKey(KeyCode::LeftArrow);
    scene.Step();
    EXPECT_EQ(scene.trace, (Trace{"Button:select", "Button:move 2"}));

    scene.trace.clear();
    scene.Click(onOther);
    // Deselection has to be the first line, ahead of the events the click brings to the other
    // element.
    EXPECT_EQ(scene.trace.front(), "Button:deselect");
    EXPECT_EQ(scene.eventSystem->currentSelectedGameObject(), nullptr);
}

TEST_F(EventSystemTest, ThrowingHandlerIsLoggedAndTheOthersStillRun) {
    struct Thrower : Component, IPointerClickHandler {
        void OnPointerClick(PointerEventData&) override { throw std::runtime_error("handler failed"); }
    };
    // Sits on the same object as the recorder, so one click has two handlers, and the exception
    // must not cost the recorder its count.
    button->AddComponent<Thrower>();
    LogCapture log;
    scene.Click(onLabel);
    EXPECT_TRUE(log.ContainsSubstring("handler failed"));
    EXPECT_EQ(buttonEvents->clickCounts.size(), 1u);
}

TEST_F(EventSystemTest, DisabledHandlersAndInactiveObjectsReceiveNothing) {
    buttonEvents->SetEnabled(false);
    scene.Click(onLabel);
    EXPECT_TRUE(scene.trace.empty());
    // The recorder is the only click handler from the label upwards, so with it disabled the
    // search finds nothing.
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(label), nullptr);
    buttonEvents->SetEnabled(true);
    EXPECT_EQ(ExecuteEvents::GetEventHandler<IPointerClickHandler>(label), button);
    scene.eventSystem->gameObject()->SetActive(false);
    scene.trace.clear();
    scene.Click(onLabel);
    EXPECT_TRUE(scene.trace.empty());
}

// The raycasters are gathered again only when the scene's structure changes: one made, moved, switched
// off or destroyed after the first frames is still seen as it is now.
TEST_F(EventSystemTest, RaycastersMadeOrChangedAfterTheFirstFramesAreSeen) {
    // Has the raycasters gathered once before the changes below, which must then be noticed.
    scene.Click(onLabel);
    const auto& world = scene.engine.world();
    const Vector2 onPopup{500, 1500};  // above the first canvas's panel
    EXPECT_FALSE(EventSystem::IsPointOverInterface(world, onPopup));

    const auto popupCanvas = scene.AddCanvas("Popup", 1);
    scene.AddElement(popupCanvas, "Popup panel", {400, 1400, 200, 200});
    // Asked without a step in between: a new canvas, and below a switched or moved one, must count
    // at once.
    EXPECT_TRUE(EventSystem::IsPointOverInterface(world, onPopup));

    popupCanvas->SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointOverInterface(world, onPopup));
    popupCanvas->SetActive(true);
    EXPECT_TRUE(EventSystem::IsPointOverInterface(world, onPopup));

    const auto holder = scene.engine.world().CreateGameObject("Holder");
    // Under the new parent the popup is still found, and it now shares that parent's fate.
    popupCanvas->SetParent(holder.Get(), true);
    EXPECT_TRUE(EventSystem::IsPointOverInterface(world, onPopup));

    scene.engine.world().Destroy(*holder);
    // Destruction takes effect at the end of a frame, so unlike the changes above it needs this
    // step.
    scene.Step();
    EXPECT_FALSE(EventSystem::IsPointOverInterface(world, onPopup));
    scene.Click(onLabel);
    // The click at the start and this one: the first canvas still answers after the popup is gone.
    EXPECT_EQ(buttonEvents->clickCounts.size(), 2u);
}

}  // namespace
}  // namespace platform::ui
