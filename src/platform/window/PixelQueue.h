#pragma once

#include <SDL.h>

#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/values/Color.h"

namespace platform::jobs {
class JobWorkers;
}

namespace platform::window {

// The rows a set of rectangles reaches, from `top` to before `bottom`, and the pixels they hold.
struct RectsReach {
    int top = INT_MAX;
    int bottom = INT_MIN;
    long pixels = 0;
    void Add(const SDL_Rect& rect);
};

// Writes into an ARGB surface, queued and then run together: the job workers take horizontal bands of the
// surface and do every queued write there in the order queued, so the pixels are those of doing them one
// after another. A run too small to share is done on the calling thread.
class PixelQueue {
  public:
    // The surface written; what is queued goes there when Run() is called, which must come first.
    void SetTarget(SDL_Surface* target);
    // The rectangles set to `value`.
    void Fill(std::span<const SDL_Rect> rects, std::uint32_t value);
    // As Fill, with the rectangles read where they are, which must stay until Run(); `reach` is theirs.
    void FillInPlace(std::span<const SDL_Rect> rects, std::uint32_t value, const RectsReach& reach);
    // The colour blended over each rectangle within `clip`, as BlendFill.
    void Blend(std::span<const SDL_Rect> rects, Color32 color, const SDL_Rect& clip);
    // `source` blended on with its corner at `at` within `clip`, as BlendOnto. The source must stay until
    // Run().
    void Copy(const SDL_Surface& source, SDL_Point at, const SDL_Rect& clip);
    // Does everything queued, shared among `workers` when given; returns when it is all written.
    void Run(jobs::JobWorkers* workers);
    bool empty() const { return writes_.empty(); }

    // Runs of fewer pixels are done on the calling thread.
    static constexpr long kLeastShared = 1L << 16;

  private:
    enum class Kind { Fill, Blend, Copy };
    struct Write {
        Kind kind;
        std::size_t begin;  // of its rectangles in rects_, or in `rects` when that is set
        std::size_t end;
        int top;  // the rows it may write, from `top` to before `bottom`
        int bottom;
        std::uint32_t value;
        Color32 color;
        SDL_Rect clip;
        const SDL_Surface* source;
        SDL_Point at;
        const SDL_Rect* rects;
    };

    // Keeps the rectangles for the write, noting the rows they reach.
    void Keep(std::span<const SDL_Rect> rects, Write& write);
    void RunRows(int top, int bottom) const;

    SDL_Surface* target_ = nullptr;
    std::vector<Write> writes_;
    std::vector<SDL_Rect> rects_;
    long pixels_ = 0;
};

}  // namespace platform::window
