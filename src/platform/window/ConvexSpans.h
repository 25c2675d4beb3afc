#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "platform/values/Vector.h"

namespace platform::window {

// The pixels of a convex shape (corners in screen pixels, y down, in order around it) as rows of plain
// rectangles, appended to `out`: a pixel is in when its centre is, with centres on the left or top edge
// in and those on the right or bottom edge out, so shapes that share an edge neither overlap nor leave a
// gap. Rows that span the same columns are merged into one rectangle. Only pixels inside `bounds` count.
void AppendConvexSpans(std::span<const Vector2> corners, const SDL_Rect& bounds, std::vector<SDL_Rect>& out);

}  // namespace platform::window
