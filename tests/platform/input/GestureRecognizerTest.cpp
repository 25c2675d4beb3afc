/*
 * These tests play scripted fingers through a GestureDriver into a real Engine and check which
 * gestures its recogniser reports, and with which values. The fixture builds an engine, a driver
 * and a log afresh for each test. The log subscribes to the recogniser's events and keeps the
 * names in order, a count per name and the last gesture seen. Its counts grow until a test clears
 * them, so a later check in the same test includes earlier gestures unless it cleared them first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GestureDriver.h"
#include "platform/input/GestureRecognizer.h"
#include "platform/input/Input.h"

namespace platform {
namespace {

// Notes every gesture the engine's recogniser reports, by name (repeated reports collapse into one line).
struct GestureLog {
    explicit GestureLog(GestureRecognizer& gestures) {
        // Builds one handler per event. The handlers hold the log's address, so the log must not
        // be copied or moved once it is constructed. They also keep the bare name pointer, which
        // is fine for string literals because these last as long as the program.
        const auto note = [this](const char* name) {
            return [this, name](const Gesture& g) {
                last = g;
                ++counts[name];
                // Only neighbouring repeats collapse: four swipes in a row give one line but a
                // count of 4, while a name that returns after another one gets a new line.
                if (lines.empty() || lines.back() != name) lines.emplace_back(name);
            };
        };
        hooks.push_back(gestures.onSwipeStart.Subscribe(note("swipe start")));
        hooks.push_back(gestures.onSwipe.Subscribe(note("swipe")));
        hooks.push_back(gestures.onSwipeEnd.Subscribe(note("swipe end")));
        hooks.push_back(gestures.onPinchIn.Subscribe(note("pinch in")));
        hooks.push_back(gestures.onPinchOut.Subscribe(note("pinch out")));
        hooks.push_back(gestures.onPinch.Subscribe(note("pinch")));
        hooks.push_back(gestures.onPinchEnd.Subscribe(note("pinch end")));
        hooks.push_back(gestures.onSimpleTap.Subscribe(note("tap")));
        hooks.push_back(gestures.onLongTapStart.Subscribe(note("long tap start")));
        hooks.push_back(gestures.onLongTap.Subscribe(note("long tap")));
        hooks.push_back(gestures.onLongTapEnd.Subscribe(note("long tap end")));
    }
    std::vector<std::string> lines;
    std::map<std::string, int> counts;
    Gesture last;
    // Declared last and therefore destroyed first, while the lines and counts that the handlers
    // write to still exist.
    std::vector<Subscription> hooks;
};

struct GestureRecognizerTest : ::testing::Test {
    // The engine must stay the first member, because the driver and the log are constructed from
    // it and destroyed before it.
    Engine engine;
    GestureDriver driver{engine};
    GestureLog log{engine.gestures()};
};

TEST_F(GestureRecognizerTest, ScriptedFingersGiveTheirGestures) {
    struct Case {
        const char* name;
        std::function<void(GestureDriver&)> play;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"tap",
         [](GestureDriver& d) {
             d.Tap({100, 100});
         },
         {"tap"}},
        {"small wobble is still a tap",
         [](GestureDriver& d) {
             d.Press({100, 100});
             // The finger ends 6 right and 4 down of its start, about 7.2 pixels away, which must
             // still be within the tap tolerance.
             d.MoveTo({100, 100}, {106, 104}, 2);
             d.Release();
         },
         {"tap"}},
        {"drag",
         [](GestureDriver& d) {
             d.Drag({100, 100}, {300, 100}, 4);
         },
         {"swipe start", "swipe", "swipe end"}},
        {"hold",
         [](GestureDriver& d) {
             // This row and the short hold below bracket the default delay: 1.5 s must reach a
             // long tap and 0.5 s must not.
             d.Hold({100, 100}, 1.5f);
         },
         {"long tap start", "long tap", "long tap end"}},
        {"short hold is a tap",
         [](GestureDriver& d) {
             d.Hold({100, 100}, 0.5f);
         },
         {"tap"}},
        {"second finger spoils the tap",
         [](GestureDriver& d) {
             // Nothing at all is expected, neither when finger 1 lifts nor when finger 0 lifts
             // after it.
             d.Press({100, 100});
             d.Press({400, 400}, 1);
             d.Release(1);
             d.Release();
         },
         {}},
    };
    // The mouse's primary button plays finger 0: a desktop player gets the same gestures.
    for (const auto pointer : {GestureDriver::Pointer::Finger, GestureDriver::Pointer::Mouse}) {
        // Both passes share one engine, so each case has to leave every finger lifted or it would
        // disturb the next one.
        driver.pointer = pointer;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (pointer == GestureDriver::Pointer::Mouse ? " by mouse" : ""));
            log.lines.clear();
            c.play(driver);
            // Extra frames let the last lift reach the recogniser before the lines are compared.
            driver.Frames(2);
            EXPECT_EQ(log.lines, c.expected);
        }
    }
}

TEST_F(GestureRecognizerTest, SwipeReportsStartPositionMovesAndTouchCount) {
    driver.Press({100, 100});
    driver.MoveTo({100, 100}, {100, 130}, 1);  // past the tolerance: swipe start
    // The last gesture is overwritten by every report, so these checks have to come straight after
    // the move they describe.
    EXPECT_EQ(log.last.startPosition, (Vector2{100, 100}));
    EXPECT_EQ(log.last.position, (Vector2{100, 130}));
    driver.MoveTo({100, 130}, {100, 150}, 1);
    // The delta covers one move, 150 - 130 = 20, and not the 50 pixels since the finger went down.
    EXPECT_EQ(log.last.deltaPosition, (Vector2{0, 20}));
    EXPECT_EQ(log.last.touchCount, 1);
    driver.Press({600, 600}, 1);
    driver.MoveTo({100, 150}, {100, 170}, 1);
    EXPECT_EQ(log.last.touchCount, 2);
    EXPECT_EQ(engine.gestures().touchCount(), 2);
    // The moves to 150 and 170 count as swipes; the first move, to 130, was reported as the swipe
    // start instead.
    EXPECT_EQ(log.counts["swipe"], 2);
}

TEST_F(GestureRecognizerTest, PinchReportsTheChangeOfFingerDistance) {
    // The fingers close from 400 to 200 in 4 steps, and each step reports both a directional and a
    // general pinch, with one end for the whole movement.
    driver.Pinch({500, 500}, 400, 200, 4);
    EXPECT_EQ(log.counts["pinch in"], 4);
    EXPECT_EQ(log.counts["pinch"], 4);
    EXPECT_EQ(log.counts["pinch end"], 1);
    EXPECT_EQ(log.counts["tap"], 0);
    log.counts.clear();

    driver.Pinch({500, 500}, 325, 400, 1);  // one 75-pixel spread
    EXPECT_EQ(log.counts["pinch out"], 1);
    EXPECT_EQ(log.counts["pinch in"], 0);
    EXPECT_EQ(log.counts["pinch end"], 1);
    log.counts.clear();
    float seen = 0;
    // A handler of its own is needed because the pinch end that follows overwrites the log's last
    // gesture. The change is positive for closing fingers: 400 - 325 = 75.
    const auto hook = engine.gestures().onPinchIn.Subscribe([&](const Gesture& g) { seen = g.deltaPinch; });
    driver.Pinch({500, 500}, 400, 325, 1);
    EXPECT_FLOAT_EQ(seen, 75);
}

TEST_F(GestureRecognizerTest, LongTapFollowsItsFingerAfterTheSettableDelay) {
    engine.gestures().longTapTime = 0.25f;
    driver.Press({50, 50}, 3);
    driver.Wait(0.2f);
    EXPECT_EQ(log.counts["long tap start"], 0);
    // The waits add up to 0.3 s, past the 0.25 s delay that 0.2 s alone had not reached.
    driver.Wait(0.1f);
    EXPECT_EQ(log.counts["long tap start"], 1);
    EXPECT_EQ(log.last.fingerIndex, 3);
    driver.Release(3);
    EXPECT_EQ(log.counts["long tap end"], 1);
    EXPECT_EQ(log.last.fingerIndex, 3);
}

TEST_F(GestureRecognizerTest, TheLongTapDelayRunsOnScaledTime) {
    engine.gestures().longTapTime = 0.25f;
    engine.SetTimeScale(0.5f);
    driver.Press({50, 50});
    driver.Wait(0.4f);  // 0.2 s of game time
    EXPECT_EQ(log.counts["long tap start"], 0);
    // 0.6 s of real time is now 0.3 s of game time, past the 0.25 s delay. The action time checked
    // below can only reach 0.5 on the real clock.
    driver.Wait(0.2f);
    EXPECT_EQ(log.counts["long tap start"], 1);
    EXPECT_GE(log.last.actionTime, 0.5f) << "action times stay real";
    driver.Release();

    engine.SetTimeScale(0);  // paused: a held finger never becomes a long tap
    driver.Press({50, 50});
    driver.Wait(2);
    // The count is still the 1 from the first half of the test, so the paused hold added nothing.
    EXPECT_EQ(log.counts["long tap start"], 1);
    driver.Release();
}

TEST_F(GestureRecognizerTest, UnhookedHandlerHearsNothingMore) {
    int taps = 0;
    auto hook = engine.gestures().onSimpleTap.Subscribe([&](const Gesture&) { ++taps; });
    driver.Tap({10, 10});
    hook.Unsubscribe();
    driver.Tap({10, 10});
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace platform
