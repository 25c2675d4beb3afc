#pragma once

#include "platform/values/Vector.h"

namespace platform {

// Where a finger is in its gesture during the current frame. Began wins over every other phase of the
// same frame; a touch reads Ended (or Canceled) in the frame its finger lifted and is gone the frame after.
enum class TouchPhase {
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

enum class TouchType {
    Direct,    // a finger on the screen
    Indirect,  // a remote touch surface, not over the screen
    Stylus,
};

// One finger on the screen, as latched for the current frame.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // moved since the previous frame
    TouchPhase phase = TouchPhase::Began;
    TouchType type = TouchType::Direct;
};

}  // namespace platform
