/*
 * Replays the visible parts found last frame for as long as each new shape equals the one at the
 * same index then. At the first difference the coverage is rebuilt from the shapes matched so far,
 * and the rest of the frame is worked out afresh. Each frame runs Begin, the Adds, then End, which
 * makes the recorded shapes the ones to compare with next.
 */
#include "platform/window/RepeatedOccluders.h"

#include <algorithm>
#include <utility>

namespace platform::window {
namespace {

// Lists of different lengths compare unequal, as both ends are passed.
bool SameRows(std::span<const SDL_Rect> a, std::span<const SDL_Rect> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const SDL_Rect& x, const SDL_Rect& y) {
        return x.x == y.x && x.y == y.y && x.w == y.w && x.h == y.h;
    });
}

}  // namespace

void RepeatedOccluders::Shapes::Clear() {
    rows.clear();
    rowEnds.clear();
    visible.clear();
    visibleEnds.clear();
}

void RepeatedOccluders::Begin(int rows) {
    // On another height the old visible parts no longer hold, so the record and the coverage start
    // empty.
    repeating_ = rows == rows_;
    if (!repeating_) {
        rows_ = rows;
        last_.Clear();
        coverage_.Reset(rows);
    }
    shapeCount_ = 0;
    current_.Clear();
}

void RepeatedOccluders::Add(std::span<const SDL_Rect> shape, std::vector<SDL_Rect>& visible) {
    const std::size_t index = shapeCount_++;
    const std::size_t visibleFrom = current_.visible.size();
    current_.rows.insert(current_.rows.end(), shape.begin(), shape.end());
    current_.rowEnds.push_back(current_.rows.size());
    if (repeating_ && index < last_.rowEnds.size()) {
        const std::size_t rowsFrom = index == 0 ? 0 : last_.rowEnds[index - 1];
        const std::span<const SDL_Rect> before(last_.rows.data() + rowsFrom, last_.rowEnds[index] - rowsFrom);
        if (SameRows(shape, before)) {
            const std::size_t from = index == 0 ? 0 : last_.visibleEnds[index - 1];
            const auto first = last_.visible.begin() + static_cast<std::ptrdiff_t>(from);
            const auto end = last_.visible.begin() + static_cast<std::ptrdiff_t>(last_.visibleEnds[index]);
            // Recorded again as well as returned, so that the next frame can replay it. The
            // coverage already holds this shape.
            current_.visible.insert(current_.visible.end(), first, end);
            current_.visibleEnds.push_back(current_.visible.size());
            visible.insert(visible.end(), first, end);
            return;
        }
    }
    if (repeating_) {
        // The coverage still holds the whole last frame, whose later shapes would wrongly hide
        // parts of this one. If shape 2 differs, only shapes 0 and 1 are put back.
        Rebuild(index);
        repeating_ = false;
    }
    for (const SDL_Rect& row : shape) coverage_.Add(row, current_.visible);
    current_.visibleEnds.push_back(current_.visible.size());
    visible.insert(visible.end(), current_.visible.begin() + static_cast<std::ptrdiff_t>(visibleFrom),
                   current_.visible.end());
}

void RepeatedOccluders::End() {
    // Fewer shapes than the last frame: what the rest covered goes.
    if (repeating_ && shapeCount_ < last_.rowEnds.size()) Rebuild(shapeCount_);
    // After any rebuild, which reads last_. The older record now in current_ is cleared by the
    // next Begin.
    std::swap(last_, current_);
    repeating_ = false;
}

// The visible parts this yields are already recorded, so they go to a scratch list nobody reads.
void RepeatedOccluders::Rebuild(std::size_t count) {
    coverage_.Reset(rows_);
    const std::size_t end = count == 0 ? 0 : last_.rowEnds[count - 1];
    unused_.clear();
    for (std::size_t r = 0; r < end; ++r) coverage_.Add(last_.rows[r], unused_);
}

}  // namespace platform::window
