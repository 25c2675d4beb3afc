/*
 * These tests inject raw events into an Input and check what it shows after each Latch, which
 * turns everything gathered since the previous one into the state of a single frame. The table
 * tests inject one frame's events, latch, and compare with that frame's expected entry, starting
 * from a new Input for each row. Others cover keys, touches, scrolling and senseless events. The
 * last one leaves the latching to Engine::Step and checks that frame hooks and component updates
 * see the same state.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/LogCapture.h"

namespace platform {
namespace {

// Down and up are changes within the frame, held is the state at its end. They are independent: a
// press and release in one frame reads as down and up but not held.
struct ButtonFrame {
    bool down;
    bool up;
    bool held;
};

ButtonFrame Primary(const Input& input) {
    return {input.GetMouseButtonDown(0), input.GetMouseButtonUp(0), input.GetMouseButton(0)};
}

// Checks the flags one by one, so that a failure names the wrong flag along with the row and
// frame.
void ExpectFrame(const ButtonFrame& actual, const ButtonFrame& expected, const std::string& what) {
    EXPECT_EQ(actual.down, expected.down) << what << ": down";
    EXPECT_EQ(actual.up, expected.up) << what << ": up";
    EXPECT_EQ(actual.held, expected.held) << what << ": held";
}

TEST(InputTest, PrimaryButtonLatchesPerFrameFromMouseAndTouchZero) {
    using Inject = std::function<void(Input&)>;
    const Inject press = [](Input& in) { in.PressMouseButton(0); };
    const Inject release = [](Input& in) { in.ReleaseMouseButton(0); };
    const Inject touchDown = [](Input& in) { in.BeginTouch(0, {5, 5}); };
    const Inject touchUp = [](Input& in) { in.EndTouch(0); };
    const Inject otherFinger = [](Input& in) { in.BeginTouch(1, {9, 9}); };
    const Inject nothing = [](Input&) {};
    struct Row {
        const char* name;
        std::vector<std::vector<Inject>> frames;  // what is injected before each latch
        // Needs one entry for every frame, because the loop below indexes it by frame number
        // without a bounds check.
        std::vector<ButtonFrame> expected;        // button 0 after each latch
    };
    // Mouse and touch differ for a quick click. A mouse press and release in one frame show both
    // changes at once, while a touch begun and ended in one frame shows down first and up a frame
    // later. In the last row the finger goes down while the mouse holds the button, so there is no
    // second down, and up comes only when the finger lifts after the mouse.
    const Row rows[] = {
        {"click across frames",
         {{press}, {nothing}, {release}, {nothing}},
         {{true, false, true}, {false, false, true}, {false, true, false}, {false, false, false}}},
        {"press and release in one frame",
         {{press, release}, {nothing}},
         {{true, true, false}, {false, false, false}}},
        {"release, press again in one frame",
         {{press}, {release, press}},
         {{true, false, true}, {true, true, true}}},
        {"touch 0 is button 0",
         {{touchDown}, {nothing}, {touchUp}, {nothing}},
         {{true, false, true}, {false, false, true}, {false, true, false}, {false, false, false}}},
        {"a tap inside one frame lifts in the next",
         {{touchDown, touchUp}, {nothing}},
         {{true, false, true}, {false, true, false}}},
        {"other fingers are not button 0", {{otherFinger}}, {{false, false, false}}},
        {"mouse and finger together hold it until both let go",
         {{press}, {touchDown}, {release}, {touchUp}},
         {{true, false, true}, {false, false, true}, {false, false, true}, {false, true, false}}},
    };
    for (const auto& row : rows) {
        // A new Input per row keeps a button left held by one row, as in the release-and-press
        // row, out of the next.
        Input input;
        for (std::size_t i = 0; i < row.frames.size(); ++i) {
            // The order inside a frame matters: press then release ends not held, release then
            // press ends held.
            for (const auto& inject : row.frames[i]) inject(input);
            input.Latch();
            ExpectFrame(Primary(input), row.expected[i],
                        std::string(row.name) + ", frame " + std::to_string(i));
        }
    }
}

// While the primary button is held, the mouse appears as a touch with finger 0 in gestureTouches()
// alone; touchCount() stays 0, so other readers do not take the mouse for a finger.
TEST(InputTest, MousePrimaryButtonIsFingerZeroForGesturesOnly) {
    using Inject = std::function<void(Input&)>;
    // Moves the mouse before pressing, so that the pointer touch begins at the given place. The
    // position is captured by value because the returned function outlives this call.
    const auto pressAt = [](Vector2 at) -> Inject {
        return [at](Input& in) {
            in.MoveMouse(at);
            in.PressMouseButton(0);
        };
    };
    const Inject moveTo = [](Input& in) { in.MoveMouse({40, 25}); };
    const Inject release = [](Input& in) { in.ReleaseMouseButton(0); };
    const Inject rightPress = [](Input& in) { in.PressMouseButton(1); };
    const Inject touchDown = [](Input& in) { in.BeginTouch(0, {70, 70}); };
    const Inject nothing = [](Input&) {};
    constexpr auto None = std::nullopt;
    using Phase = std::optional<TouchPhase>;
    struct Row {
        const char* name;
        std::vector<std::vector<Inject>> frames;
        // Indexed by frame like the table above, so it needs as many entries as there are frames.
        std::vector<Phase> expected;  // the phase of gesture touch 0 after each latch, none when absent
    };
    // A touch has one phase per frame, so a click pressed and released before one latch needs two
    // frames, Began and then Ended, and is gone in the third.
    const Row rows[] = {
        {"drag",
         {{pressAt({10, 20})}, {moveTo}, {nothing}, {release}, {nothing}},
         {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Stationary, TouchPhase::Ended, None}},
        {"click in one frame lifts in the next",
         {{pressAt({10, 20}), release}, {nothing}, {nothing}},
         {TouchPhase::Began, TouchPhase::Ended, None}},
        {"other buttons are no finger", {{rightPress}, {nothing}}, {None, None}},
        {"moving with no button held is no finger", {{moveTo}}, {None}},
    };
    for (const auto& row : rows) {
        Input input;
        for (std::size_t i = 0; i < row.frames.size(); ++i) {
            const std::string what = std::string(row.name) + ", frame " + std::to_string(i);
            for (const auto& inject : row.frames[i]) inject(input);
            input.Latch();
            const auto& gestures = input.gestureTouches();
            // An empty list has to be caught before front(), which is undefined on an empty
            // container.
            const Phase phase = gestures.empty() ? None : Phase(gestures.front().phase);
            EXPECT_EQ(phase, row.expected[i]) << what;
            EXPECT_EQ(input.touchCount(), 0) << what << ": the interface sees no touch";
        }
    }

    // The pointer touch moves by the mouse's motion; button 0 goes down once, from the mouse alone.
    Input input;
    pressAt({10, 20})(input);
    input.Latch();
    EXPECT_EQ(Primary(input).down, true);
    moveTo(input);
    input.Latch();
    // A fatal check, since the lines below read the first element.
    ASSERT_EQ(input.gestureTouches().size(), 1u);
    EXPECT_EQ(input.gestureTouches().front().fingerId, 0);
    EXPECT_EQ(input.gestureTouches().front().position, (Vector2{40, 25}));
    // The motion since the last latch: 40 - 10 = 30 and 25 - 20 = 5.
    EXPECT_EQ(input.gestureTouches().front().deltaPosition, (Vector2{30, 5}));
    EXPECT_EQ(Primary(input).down, false);

    // A real finger takes over from the mouse and is the only touch the gestures see.
    touchDown(input);
    // The mouse button was never released, yet its pointer touch gives way to the real finger.
    input.Latch();
    ASSERT_EQ(input.gestureTouches().size(), 1u);
    EXPECT_EQ(input.gestureTouches().front().position, (Vector2{70, 70}));
    // Compares addresses: with a real finger down, the gestures get the touch list itself and not
    // a merged copy.
    EXPECT_EQ(&input.gestureTouches(), &input.touches());
}

TEST(InputTest, KeysAndOtherButtonsLatchOnTheirOwn) {
    Input input;
    input.PressKey(KeyCode::Escape);
    input.PressMouseButton(1);
    input.Latch();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Return));
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButton(0));

    input.ReleaseKey(KeyCode::Escape);
    input.Latch();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(input.GetKey(KeyCode::Escape));
    // Button 1 had no release, so it stays held across latches while its down flag lasts for one
    // frame only.
    EXPECT_TRUE(input.GetMouseButton(1)) << "still held";
    EXPECT_FALSE(input.GetMouseButtonDown(1));
}

TEST(InputTest, TouchesCarryPhasesAndFrameDeltas) {
    Input input;
    input.BeginTouch(0, {10, 10});
    input.BeginTouch(3, {50, 50});
    input.Latch();
    ASSERT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // GetTouch takes a place in the list, not a finger id: finger 3 began second and is found at
    // index 1.
    EXPECT_EQ(input.GetTouch(1).fingerId, 3);
    EXPECT_EQ(input.mousePosition(), (Vector2{10, 10})) << "touch 0 moves the mouse";

    input.MoveTouch(0, {14, 10});
    input.MoveTouch(0, {15, 12});
    input.Latch();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // Both moves fold into one delta measured from the previous latch: 15 - 10 = 5 and 12 - 10 =
    // 2.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, (Vector2{5, 2}));
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.mousePosition(), (Vector2{15, 12}));

    // A cancelled touch stays listed for one latch so that readers can see its Canceled phase; the
    // latch after that drops it.
    input.CancelTouch(3);
    input.Latch();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2::Zero());
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Canceled);
    input.Latch();
    EXPECT_EQ(input.touchCount(), 1) << "a lifted touch is gone the frame after";
}

// The three events are spread over three latches, so neither tap is lost and no touch skips a
// phase. The second frame still shows the first tap's position, although the second tap had
// already been injected at {7, 7}.
TEST(InputTest, TapsOfOneFingerInOneFrameArriveOneFrameApart) {
    Input input;
    input.BeginTouch(2, {1, 1});
    input.EndTouch(2);
    input.BeginTouch(2, {7, 7});
    input.Latch();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.Latch();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{1, 1}));
    input.Latch();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{7, 7}));
}

TEST(InputTest, ScrollGathersPerFrame) {
    Input input;
    input.Scroll({0, 1});
    input.Scroll({0, 2});
    input.Latch();
    // Scrolling adds up within a frame, 1 + 2 = 3, and starts again from zero at the next latch.
    EXPECT_EQ(input.mouseScrollDelta(), (Vector2{0, 3}));
    input.Latch();
    EXPECT_EQ(input.mouseScrollDelta(), Vector2::Zero());
}

TEST(InputTest, EventsThatMakeNoSenseAreLoggedAndIgnored) {
    LogCapture capture;
    Input input;
    input.MoveTouch(4, {1, 1});
    input.EndTouch(4);
    input.BeginTouch(1, {0, 0});
    input.BeginTouch(1, {2, 2});
    input.PressMouseButton(7);
    input.PressKey(static_cast<KeyCode>(9999));
    input.Latch();
    // One warning each: moving and ending finger 4, which never began, beginning finger 1 twice,
    // mouse button 7, and a key value out of range.
    EXPECT_EQ(capture.Count(LogType::Warning), 5);
    ASSERT_EQ(input.touchCount(), 1);
    // The second begin is dropped and not treated as a move, so the finger stays where it first
    // went down.
    EXPECT_EQ(input.GetTouch(0).position, Vector2::Zero());
    EXPECT_FALSE(input.GetMouseButton(7));

    // An index past the end answers a touch with finger id 0 and logs an error. The only real
    // touch is finger 1, so the 0 cannot be its id. A total of one error also shows that reading
    // button 7 above logged none.
    EXPECT_EQ(input.GetTouch(5).fingerId, 0);
    EXPECT_EQ(capture.Count(LogType::Error), 1);
}

// Updates see the input the frame began with, however they inject.
class InputReader : public Component {
  public:
    std::vector<bool> downs;
    bool injectDuringUpdate = false;

  protected:
    void Update() override {
        auto& input = *GetWorld()->input();
        // Reads before injecting, so each entry is what the frame began with; there is one entry
        // per update.
        downs.push_back(input.GetMouseButtonDown(0));
        if (injectDuringUpdate) input.PressMouseButton(0);
        // Clears the request, so a single press is injected however many frames follow.
        injectDuringUpdate = false;
    }
};

TEST(InputTest, TheEngineLatchesBeforeHooksAndUpdates) {
    Engine engine;
    const auto reader = engine.world().CreateGameObject("Reader")->AddComponent<InputReader>();
    std::vector<bool> hookSaw;
    // The hook writes to the list by reference, so the list is declared before it and outlives it.
    const auto hook = engine.AddFrameHook(FramePhase::Input,
                                          [&] { hookSaw.push_back(engine.input().GetMouseButtonDown(0)); });

    engine.input().PressMouseButton(0);
    engine.Step(0.1f);
    engine.input().ReleaseMouseButton(0);
    // The reader presses the button during the second step, after that step has latched. The
    // second frame therefore shows only the release, and the press shows as down in the third.
    reader->injectDuringUpdate = true;
    engine.Step(0.1f);
    engine.Step(0.1f);
    // The hook and the component record the same sequence, so the latch comes before both of them.
    EXPECT_EQ(hookSaw, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(reader->downs, (std::vector<bool>{true, false, true}))
        << "a press made during a frame shows the next";
}

}  // namespace
}  // namespace platform
