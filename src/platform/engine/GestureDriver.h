#pragma once

#include "platform/values/Vector.h"

namespace platform {

class Engine;

// Plays scripted touches into an engine's input and steps its frames, so the gesture recogniser sees them
// as a player's fingers would make them. Every step below ends with the frames it ran. With `pointer` set
// to Mouse, finger 0 is played as the mouse's primary button instead, as a desktop player makes them.
class GestureDriver {
  public:
    enum class Pointer { Finger, Mouse };
    Pointer pointer = Pointer::Finger;

    explicit GestureDriver(Engine& engine, float frameSeconds = 1.0f / 60.0f)
        : engine_(engine), frameSeconds_(frameSeconds) {}

    void Frames(int count = 1);
    // Runs frames until `seconds` of frame time have passed.
    void Wait(float seconds);

    // A finger touches down; one frame.
    void Press(Vector2 at, int finger = 0);
    // The finger moves to `to` in `frames` equal steps, one frame each.
    void MoveTo(Vector2 from, Vector2 to, int frames, int finger = 0);
    // The finger lifts where it is; one frame.
    void Release(int finger = 0);

    // Press, move in `frames` steps, release.
    void Drag(Vector2 from, Vector2 to, int frames, int finger = 0);
    // Press and release at once (two frames).
    void Tap(Vector2 at, int finger = 0);
    // Press, stay still for `seconds`, release.
    void Hold(Vector2 at, float seconds, int finger = 0);
    // Fingers 0 and 1 on a horizontal line through `center`, `fromDistance` apart, moving to `toDistance`
    // apart in `frames` steps; then both lift.
    void Pinch(Vector2 center, float fromDistance, float toDistance, int frames);
    // The mouse wheel turns `notches` (positive away from the player); one frame.
    void Wheel(float notches);

  private:
    [[nodiscard]] bool UsesMouse(int finger) const { return finger == 0 && pointer == Pointer::Mouse; }

    Engine& engine_;
    float frameSeconds_;
};

}  // namespace platform
