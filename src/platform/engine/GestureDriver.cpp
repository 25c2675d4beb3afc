/*
 * Turns scripted gestures into input calls, each followed by engine steps, because the engine
 * latches input once per frame. Press, MoveTo and Release are the building blocks; Drag, Tap and
 * Hold chain them, while Pinch drives two touches itself.
 */
#include "platform/engine/GestureDriver.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/input/Input.h"

namespace platform {

void GestureDriver::Frames(int count) {
    for (int i = 0; i < count; ++i) engine_.Step(frameSeconds_);
}

void GestureDriver::Wait(float seconds) {
    // Rounds up to whole frames: 0.04 s at 1/60 s runs three, and zero or less runs none. The
    // frame length must be positive, or the sum never reaches the target.
    for (float waited = 0; waited < seconds; waited += frameSeconds_) Frames();
}

void GestureDriver::Press(Vector2 at, int finger) {
    auto& input = engine_.input();
    if (UsesMouse(finger)) {
        input.MoveMouse(at);
        input.PressMouseButton(0);
    } else {
        input.BeginTouch(finger, at);
    }
    Frames();
}

void GestureDriver::MoveTo(Vector2 from, Vector2 to, int frames, int finger) {
    auto& input = engine_.input();
    for (int i = 1; i <= frames; ++i) {
        // Counting from 1 skips the start point and lands on the target: 0 to 100 in 4 frames
        // gives 25, 50, 75, 100. With zero frames the loop body, and so the division, never runs.
        const Vector2 at = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
        if (UsesMouse(finger)) {
            input.MoveMouse(at);
        } else {
            input.MoveTouch(finger, at);
        }
        Frames();
    }
}

void GestureDriver::Release(int finger) {
    if (UsesMouse(finger)) {
        engine_.input().ReleaseMouseButton(0);
    } else {
        engine_.input().EndTouch(finger);
    }
    Frames();
}

void GestureDriver::Wheel(float notches) {
    engine_.input().Scroll({0, notches});
    Frames();
}

void GestureDriver::Drag(Vector2 from, Vector2 to, int frames, int finger) {
    Press(from, finger);
    MoveTo(from, to, frames, finger);
    Release(finger);
}

void GestureDriver::Tap(Vector2 at, int finger) {
    Press(at, finger);
    Release(finger);
}

void GestureDriver::Hold(Vector2 at, float seconds, int finger) {
    Press(at, finger);
    Wait(seconds);
    Release(finger);
}

void GestureDriver::Pinch(Vector2 center, float fromDistance, float toDistance, int frames) {
    // Plays touches even when the pointer is Mouse, since it needs two fingers.
    auto& input = engine_.input();
    const auto place = [&](float distance) {
        return std::pair{center - Vector2{distance / 2, 0}, center + Vector2{distance / 2, 0}};
    };
    const auto [left, right] = place(fromDistance);
    input.BeginTouch(0, left);
    input.BeginTouch(1, right);
    // Both fingers are down before this frame runs, so they arrive together.
    Frames();
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        const auto [l, r] = place(fromDistance + (toDistance - fromDistance) * t);
        input.MoveTouch(0, l);
        input.MoveTouch(1, r);
        Frames();
    }
    input.EndTouch(0);
    input.EndTouch(1);
    Frames();
}

}  // namespace platform
