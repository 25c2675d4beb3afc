#pragma once

#include <SDL.h>

#include <vector>

namespace platform::window {

// What opaque shapes cover of the screen, row by row, filled from the last drawn to the first: a shape
// added later lies under every shape added before it, so that only the columns no earlier shape took are
// its own to paint. The ground planes under a salon's floor and zones are most of a frame's pixels; each of
// them is then written once.
class Occluders {
  public:
    // Columns [from, to) of a row.
    struct Run {
        int from;
        int to;
    };

    // Nothing covered, on a screen `rows` rows high.
    void Reset(int rows);
    // Adds the rectangle's pixels (rows outside the screen are left out); appends to `visible` the rows'
    // parts that nothing added before covers, each one row high.
    void Add(const SDL_Rect& rect, std::vector<SDL_Rect>& visible);
    // Appends the parts of columns [from, to) of row `y` that nothing added covers; their count.
    std::size_t Uncovered(int y, int from, int to, std::vector<Run>& out) const;

  private:
    // Each row's covered columns: sorted, neither overlapping nor touching.
    std::vector<std::vector<Run>> rows_;
    int rowCount_ = 0;
};

}  // namespace platform::window
