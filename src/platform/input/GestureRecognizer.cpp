/*
 * Reads the frame's touches from Input and raises gesture signals through two separate trackers:
 * one watches the distance between two fingers, the other follows a single finger through the
 * states of Phase. Both use touchCount_, so Update counts before running them. Neither blocks the
 * other, so a pinch and a swipe can be reported in the same frame.
 */
#include "platform/input/GestureRecognizer.h"

#include <algorithm>
#include <utility>

#include "platform/input/Input.h"

namespace platform {
namespace {

// A lifting touch still appears in the list for its last frame, so counts and pinches must leave
// it out.
bool IsLifting(const Touch& touch) {
    return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
}

}  // namespace

void GestureRecognizer::Update(const Input& input, double now, double scaledNow) {
    const auto& touches = input.gestureTouches();
    touchCount_ = static_cast<int>(
        std::count_if(touches.begin(), touches.end(), [](const Touch& t) { return !IsLifting(t); }));
    UpdatePinch(touches);
    UpdateFollowed(touches, now, scaledNow);
}

Gesture GestureRecognizer::Report(Vector2 position, double now) const {
    Gesture gesture;
    gesture.fingerIndex = finger_;
    gesture.touchCount = touchCount_;
    gesture.startPosition = start_;
    gesture.position = position;
    // Relies on last_ still holding the previous position, so callers update last_ only after
    // building the report.
    gesture.deltaPosition = position - last_;
    // Subtracted as doubles first, so a large clock value does not cost precision.
    gesture.actionTime = static_cast<float>(now - startTime_);
    return gesture;
}

void GestureRecognizer::UpdatePinch(const std::vector<Touch>& touches) {
    const Touch* first = nullptr;
    const Touch* second = nullptr;
    for (const auto& touch : touches) {
        if (IsLifting(touch)) continue;
        if (!first)
            first = &touch;
        else if (!second)
            second = &touch;
    }
    if (!second) {
        // pinchMoved_ is set only while pinching_ is true, so both flags are false afterwards. Two
        // fingers that never changed their distance end without a signal.
        if (std::exchange(pinching_, false) && std::exchange(pinchMoved_, false)) {
            Gesture gesture;
            gesture.touchCount = touchCount_;
            onPinchEnd.Raise(gesture);
        }
        return;
    }
    const float distance = (second->position - first->position).Magnitude();
    if (!pinching_) {
        pinching_ = true;
        // The first frame with two fingers only sets the distance to compare with.
        pinchDistance_ = distance;
        return;
    }
    const float change = distance - pinchDistance_;
    pinchDistance_ = distance;
    // Fingers moving in parallel keep their distance and raise nothing.
    if (change == 0) return;
    pinchMoved_ = true;
    Gesture gesture;
    gesture.fingerIndex = first->fingerId;
    gesture.touchCount = touchCount_;
    gesture.startPosition = first->position;
    gesture.position = (first->position + second->position) * 0.5f;
    // From 100 to 90 pixels the change is -10: deltaPinch is 10 and onPinchIn is raised, then
    // onPinch.
    gesture.deltaPinch = change < 0 ? -change : change;
    (change < 0 ? onPinchIn : onPinchOut).Raise(gesture);
    onPinch.Raise(gesture);
}

void GestureRecognizer::UpdateFollowed(const std::vector<Touch>& touches, double now, double scaledNow) {
    if (phase_ == Phase::None) {
        // Only a finger that touches down in this frame is taken up; one already resting on the
        // screen is not.
        const auto began = std::find_if(touches.begin(), touches.end(),
                                        [](const Touch& t) { return t.phase == TouchPhase::Began; });
        if (began == touches.end()) return;
        phase_ = Phase::Pending;
        finger_ = began->fingerId;
        start_ = last_ = began->position;
        startTime_ = now;
        scaledStartTime_ = scaledNow;
        otherFingerSeen_ = touchCount_ > 1;
        return;
    }
    // Stays set until a new finger is followed, so a brief second touch rules out tap and long tap
    // but not a swipe.
    if (touchCount_ > 1) otherFingerSeen_ = true;
    const auto found = std::find_if(touches.begin(), touches.end(),
                                    [this](const Touch& t) { return t.fingerId == finger_; });
    // A finger missing from the list counts as lifted, at its last known position.
    const bool lifted = found == touches.end() || IsLifting(*found);
    const Vector2 position = found == touches.end() ? last_ : found->position;
    const Gesture gesture = Report(position, now);
    last_ = position;
    if (lifted) {
        const Phase ended = std::exchange(phase_, Phase::None);
        if (ended == Phase::Swiping) {
            onSwipeEnd.Raise(gesture);
        } else if (ended == Phase::LongTapping) {
            onLongTapEnd.Raise(gesture);
        } else if (!otherFingerSeen_ && found != touches.end() && found->phase == TouchPhase::Ended) {
            // Reached only from Pending. A cancelled or vanished touch is not a tap.
            onSimpleTap.Raise(gesture);
        }
        return;
    }
    switch (phase_) {
        case Phase::Pending:
            // Measured in a straight line from the start, and exactly swipeTolerance is still
            // within it. Movement is tested before time, so a frame that meets both limits starts
            // a swipe.
            if ((position - start_).Magnitude() > swipeTolerance) {
                phase_ = Phase::Swiping;
                onSwipeStart.Raise(gesture);
            } else if (!otherFingerSeen_ && scaledNow - scaledStartTime_ >= longTapTime) {
                phase_ = Phase::LongTapping;
                onLongTapStart.Raise(gesture);
            }
            break;
        case Phase::Swiping:
            if (gesture.deltaPosition.x != 0 || gesture.deltaPosition.y != 0) onSwipe.Raise(gesture);
            break;
        case Phase::LongTapping:
            // Movement no longer matters in this phase: a long tap does not turn into a swipe.
            onLongTap.Raise(gesture);
            break;
        case Phase::None:
            break;
    }
}

}  // namespace platform
