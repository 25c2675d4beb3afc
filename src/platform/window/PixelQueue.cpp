/*
 * Stores fills, blends and copies as small records, then carries them out over ranges of rows.
 * Queuing touches no pixels: rectangles go into one shared array that a record refers to by index,
 * or stay with the caller for fills in place, while a running pixel count lets Run judge whether
 * sharing pays. Run cuts the target into bands and gives each to RunRows, which only reads the
 * queue and writes no row outside its band, so the bands need no lock. The queue is then emptied
 * for the next round.
 */
#include "platform/window/PixelQueue.h"

#include <algorithm>
#include <climits>
#include <cstddef>

#include "platform/jobs/JobWorkers.h"
#include "platform/window/DirectBlend.h"

namespace platform::window {
namespace {

// `clip` limited to the rows from `top` to `bottom`; false when nothing is left.
bool WithinRows(const SDL_Rect& clip, int top, int bottom, SDL_Rect& out) {
    // A clip at y 5, 10 high, against rows 8 to 12 gives y 8 and height 4. `out` is written even
    // when nothing is left, so it counts only after a true result.
    const int from = std::max(clip.y, top);
    const int to = std::min(clip.y + clip.h, bottom);
    out = SDL_Rect{clip.x, from, clip.w, to - from};
    return to > from && clip.w > 0;
}

// A rectangle without a positive width and height counts as zero, so it cannot lower the total.
long Area(const SDL_Rect& rect) { return rect.w > 0 && rect.h > 0 ? static_cast<long>(rect.w) * rect.h : 0; }

}  // namespace

void RectsReach::Add(const SDL_Rect& rect) {
    pixels += Area(rect);
    top = std::min(top, rect.y);
    bottom = std::max(bottom, rect.y + rect.h);
}

void PixelQueue::SetTarget(SDL_Surface* target) { target_ = target; }

void PixelQueue::Fill(std::span<const SDL_Rect> rects, std::uint32_t value) {
    if (rects.empty()) return;
    // The start index is taken before Keep appends; Keep then sets the end and the rows. Indices
    // are held rather than pointers because rects_ may move in memory as later writes grow it.
    Write write{Kind::Fill, rects_.size(), 0, INT_MAX, INT_MIN, value, {}, {}, nullptr, {}, nullptr};
    Keep(rects, write);
    writes_.push_back(write);
}

void PixelQueue::FillInPlace(std::span<const SDL_Rect> rects, std::uint32_t value, const RectsReach& reach) {
    if (rects.empty()) return;
    // RunRows skips bands outside `reach`, so one smaller than the rectangles would leave rows
    // unpainted.
    pixels_ += reach.pixels;
    writes_.push_back(Write{
        Kind::Fill, 0, rects.size(), reach.top, reach.bottom, value, {}, {}, nullptr, {}, rects.data()});
}

void PixelQueue::Blend(std::span<const SDL_Rect> rects, Color32 color, const SDL_Rect& clip) {
    if (rects.empty()) return;
    Write write{Kind::Blend, rects_.size(), 0, INT_MAX, INT_MIN, 0, color, clip, nullptr, {}, nullptr};
    Keep(rects, write);
    // Narrowed to the clip so that bands it does not touch skip the write. The pixel count stays
    // unclipped: it only weighs the work.
    write.top = std::max(write.top, clip.y);
    write.bottom = std::min(write.bottom, clip.y + clip.h);
    writes_.push_back(write);
}

void PixelQueue::Copy(const SDL_Surface& source, SDL_Point at, const SDL_Rect& clip) {
    pixels_ += static_cast<long>(source.w) * source.h;
    writes_.push_back(Write{Kind::Copy,
                            0,
                            0,
                            std::max(at.y, clip.y),
                            std::min(at.y + source.h, clip.y + clip.h),
                            0,
                            {},
                            clip,
                            &source,
                            at,
                            nullptr});
}

void PixelQueue::Keep(std::span<const SDL_Rect> rects, Write& write) {
    rects_.insert(rects_.end(), rects.begin(), rects.end());
    write.end = rects_.size();
    RectsReach reach;
    for (const SDL_Rect& rect : rects) reach.Add(rect);
    pixels_ += reach.pixels;
    write.top = reach.top;
    write.bottom = reach.bottom;
}

void PixelQueue::Run(jobs::JobWorkers* workers) {
    if (writes_.empty()) return;
    // Without a target the queued writes are dropped, as the queue is cleared either way.
    if (target_) {
        if (workers && workers->threadCount() > 1 && pixels_ >= kLeastShared && target_->h > 1) {
            // Twice as many bands as threads, so that a band slow to paint holds up less.
            const int height = target_->h;
            // No more bands than rows, so each band has at least one.
            const int bands = std::min(workers->threadCount() * 2, height);
            workers->ParallelFor(static_cast<std::size_t>(bands), 1, [&](std::size_t begin, std::size_t end) {
                // Each band ends where the next begins, so every row falls in exactly one: with 10
                // rows and 8 bands, band 3 takes rows 3 to before 5 and band 4 only row 5.
                for (auto band = static_cast<int>(begin); band < static_cast<int>(end); ++band)
                    RunRows(height * band / bands, height * (band + 1) / bands);
            });
        } else {
            RunRows(0, target_->h);
        }
    }
    writes_.clear();
    rects_.clear();
    pixels_ = 0;
}

void PixelQueue::RunRows(int top, int bottom) const {
    auto* base = static_cast<std::uint8_t*>(target_->pixels);
    const int pitch = target_->pitch;
    SDL_Rect within{};
    for (const Write& write : writes_) {
        if (write.bottom <= top || write.top >= bottom) continue;
        switch (write.kind) {
            case Kind::Fill: {
                const SDL_Rect* rects = write.rects ? write.rects : rects_.data();
                for (std::size_t r = write.begin; r < write.end; ++r) {
                    const SDL_Rect& rect = rects[r];
                    // Only the rows are limited here. The columns are used as given, so a fill's
                    // rectangles must lie within the surface's width.
                    const int from = std::max(rect.y, top);
                    const int to = std::min(rect.y + rect.h, bottom);
                    for (int y = from; y < to; ++y) {
                        auto* row =
                            reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * pitch);
                        std::fill_n(row + rect.x, rect.w, write.value);
                    }
                }
                break;
            }
            case Kind::Blend:
                if (!WithinRows(write.clip, top, bottom, within)) break;
                for (std::size_t r = write.begin; r < write.end; ++r)
                    BlendFill(*target_, rects_[r], write.color, within);
                break;
            case Kind::Copy:
                if (WithinRows(write.clip, top, bottom, within))
                    BlendOnto(*write.source, *target_, write.at, within);
                break;
        }
    }
}

}  // namespace platform::window
