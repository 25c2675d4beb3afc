#pragma once

#include <SDL.h>

#include <array>
#include <cstddef>
#include <vector>

#include "platform/values/Vector.h"
#include "platform/window/DrawItem.h"

namespace platform::window {

// The largest opaque, unmasked shapes of a draw list, row by row on the screen. A plain fill drawn before
// one of them needs none of the pixels the shape covers: the shape paints over them, and over whatever lies
// between. The ground planes under a salon's floor and zones are most of a frame's pixels.
class Occluders {
  public:
    static constexpr std::size_t kMost = 4;
    // Columns [from, to) of a row.
    struct Run {
        int from;
        int to;
    };
    // Each shape cuts at most one run in two.
    using Runs = std::array<Run, kMost + 1>;

    // The shapes among the list's items from `first` on, on `screen` (y down, `screenHeight` pixels high).
    void Find(const DrawList& list, std::size_t first, const SDL_Rect& screen, int screenHeight);
    bool Empty() const { return count_ == 0; }
    // The parts of columns [from, to) of row `y` that no shape after item `item` covers; their count.
    std::size_t Uncovered(std::size_t item, int y, int from, int to, Runs& out) const;

  private:
    struct Shape {
        std::size_t item = 0;
        int firstRow = 0;
        std::vector<Run> rows;  // from firstRow on
    };
    std::array<Shape, kMost> shapes_;
    std::size_t count_ = 0;
    std::vector<Vector2> corners_;
    std::vector<SDL_Rect> spans_;
};

}  // namespace platform::window
