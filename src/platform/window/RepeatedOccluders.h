#pragma once

#include <SDL.h>

#include <cstddef>
#include <span>
#include <vector>

#include "platform/window/Occluders.h"

namespace platform::window {

// Occluders filled anew every frame by shapes that mostly repeat the last frame's: while the shapes come
// in the same order with the same rows as then, their visible parts are those found then, and the coverage
// is not worked out again.
class RepeatedOccluders {
  public:
    // A frame's first shape comes next, on a screen `rows` rows high.
    void Begin(int rows);
    // Adds a shape's rows (see Occluders::Add), appending to `visible` what no shape added before covers.
    void Add(std::span<const SDL_Rect> shape, std::vector<SDL_Rect>& visible);
    // The frame's shapes are all added: the coverage holds them and no others.
    void End();
    const Occluders& coverage() const { return coverage_; }

  private:
    // Brings the coverage to the first `count` shapes of the last frame (none of the rest).
    void Rebuild(std::size_t count);

    Occluders coverage_;
    int rows_ = -1;
    // Whether the frame's shapes so far are the last frame's first ones (and the coverage holds what
    // the whole of the last frame added).
    bool repeating_ = false;
    std::size_t shapeCount_ = 0;
    // Each shape's rows and visible parts, of the last frame and of the one being added: ends by shape.
    struct Shapes {
        std::vector<SDL_Rect> rows;
        std::vector<std::size_t> rowEnds;
        std::vector<SDL_Rect> visible;
        std::vector<std::size_t> visibleEnds;
        void Clear();
    };
    Shapes last_;
    Shapes current_;
    std::vector<SDL_Rect> unused_;
};

}  // namespace platform::window
