#pragma once

#include "platform/values/Vector.h"

namespace platform {

// One report of the gesture recogniser. Positions are screen pixels from the bottom left.
struct Gesture {
    int fingerIndex = 0;    // the finger (its id) the gesture follows
    int touchCount = 0;     // fingers on the screen in this frame, lifting ones left out
    Vector2 startPosition;  // where that finger touched down
    Vector2 position;       // where it is now
    Vector2 deltaPosition;  // moved since the previous report
    float deltaPinch = 0;   // pinches: how far the two fingers' distance changed this frame (pixels, >= 0)
    float actionTime = 0;   // seconds since the finger touched down (real time)
};

}  // namespace platform
