#pragma once

#include <vector>

#include "platform/input/Gesture.h"
#include "platform/input/Touch.h"
#include "platform/reactive/Signal.h"

namespace platform {

class Input;

// Turns the latched gesture touches (the fingers, or the mouse's primary button when no finger is down)
// into gestures, once per frame right after the latch. It follows one finger at a time (the first to
// touch down while none is followed):
// - it lifts before moving `swipeTolerance` pixels and before `longTapTime`, with no second finger on the
//   screen meanwhile: a simple tap;
// - it moves further: swipe start, then a swipe on every frame it moves, swipe end when it lifts;
// - it stays within the tolerance for `longTapTime` seconds of scaled time with no second finger: long tap
//   start, a long tap on every later frame, long tap end when it lifts.
// With two fingers on the screen the first two form a pinch: every frame their distance shrinks raises
// pinch in, every frame it grows pinch out, each followed by pinch; pinch end once fewer than two remain
// after a pinch was reported.
// Pinches are reported before the followed finger in the same frame. Hook a gesture by keeping the
// subscription its Subscribe answers; handlers run guarded.
class GestureRecognizer {
  public:
    float swipeTolerance = 10;
    float longTapTime = 1;

    Signal<const Gesture&> onSwipeStart{"Swipe start handler"};
    Signal<const Gesture&> onSwipe{"Swipe handler"};
    Signal<const Gesture&> onSwipeEnd{"Swipe end handler"};
    Signal<const Gesture&> onPinchIn{"Pinch in handler"};
    Signal<const Gesture&> onPinchOut{"Pinch out handler"};
    Signal<const Gesture&> onPinch{"Pinch handler"};
    Signal<const Gesture&> onPinchEnd{"Pinch end handler"};
    Signal<const Gesture&> onSimpleTap{"Simple tap handler"};
    Signal<const Gesture&> onLongTapStart{"Long tap start handler"};
    Signal<const Gesture&> onLongTap{"Long tap handler"};
    Signal<const Gesture&> onLongTapEnd{"Long tap end handler"};

    // Fingers on the screen in the current frame, lifting ones left out.
    [[nodiscard]] int touchCount() const { return touchCount_; }

    // One frame of recognition over the latched input; `now` is the real time in seconds (the gestures'
    // action times), `scaledNow` the scaled time that the long-tap delay is measured on.
    void Update(const Input& input, double now, double scaledNow);

  private:
    enum class Phase { None, Pending, Swiping, LongTapping };

    void UpdatePinch(const std::vector<Touch>& touches);
    void UpdateFollowed(const std::vector<Touch>& touches, double now, double scaledNow);
    Gesture Report(Vector2 position, double now) const;

    int touchCount_ = 0;
    Phase phase_ = Phase::None;
    int finger_ = 0;
    Vector2 start_;
    Vector2 last_;
    double startTime_ = 0;
    double scaledStartTime_ = 0;
    bool otherFingerSeen_ = false;
    bool pinching_ = false;
    bool pinchMoved_ = false;  // a pinch was reported since the two fingers touched
    float pinchDistance_ = 0;
};

}  // namespace platform
