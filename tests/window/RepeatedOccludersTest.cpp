/*
 * Checks that a RepeatedOccluders kept from frame to frame gives the same visible pieces and the
 * same final coverage as an Occluders reset for each frame. ExpectSameAsFresh drives both side by
 * side: the frame's height first, then its shapes in order, then End and a comparison of what
 * stays uncovered. One test feeds it hand-picked sequences, the other a seeded random run in which
 * few shapes change between frames. The repeated object must outlive the whole sequence, since
 * what it carries over from earlier frames is what is being tested.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "platform/window/Occluders.h"
#include "platform/window/RepeatedOccluders.h"

namespace platform::window {
namespace {

using Shape = std::vector<SDL_Rect>;
using Frame = std::vector<Shape>;

// SDL_Rect is a plain C struct without operator==, which EXPECT_EQ needs. Order is kept, so the
// same pieces in another order count as a difference.
std::vector<std::tuple<int, int, int, int>> Flat(const std::vector<SDL_Rect>& rects) {
    std::vector<std::tuple<int, int, int, int>> out;
    for (const SDL_Rect& r : rects) out.emplace_back(r.x, r.y, r.w, r.h);
    return out;
}

// Each row's uncovered runs of columns [-10, 110).
std::vector<std::pair<int, int>> Uncovered(const Occluders& coverage, int rows) {
    std::vector<Occluders::Run> runs;
    std::vector<std::pair<int, int>> out;
    for (int y = -2; y < rows + 2; ++y) {
        runs.clear();
        coverage.Uncovered(y, -10, 110, runs);
        // The row is folded into the start column to keep rows apart: a run from 20 to 50 in row 3
        // becomes (3020, 50).
        for (const Occluders::Run& run : runs) out.emplace_back(run.from + y * 1000, run.to);
    }
    return out;
}

// Frames drawn one after the other find what a fresh coverage finds for each of them.
void ExpectSameAsFresh(const std::vector<Frame>& frames, const std::vector<int>& heights) {
    RepeatedOccluders repeated;
    for (std::size_t f = 0; f < frames.size(); ++f) {
        SCOPED_TRACE("frame " + std::to_string(f));
        Occluders fresh;
        fresh.Reset(heights[f]);
        repeated.Begin(heights[f]);
        for (const Shape& shape : frames[f]) {
            std::vector<SDL_Rect> expected;
            for (const SDL_Rect& row : shape) fresh.Add(row, expected);
            std::vector<SDL_Rect> visible{{1, 2, 3, 4}};  // appended to, not replaced
            repeated.Add(shape, visible);
            expected.insert(expected.begin(), SDL_Rect{1, 2, 3, 4});
            EXPECT_EQ(Flat(visible), Flat(expected));
        }
        repeated.End();
        // A frame with fewer shapes than the last must not leave the dropped shapes' cover behind,
        // which the pieces compared above would not show.
        EXPECT_EQ(Uncovered(repeated.coverage(), heights[f]), Uncovered(fresh, heights[f]));
    }
}

Shape Box(int x, int y, int w, int h) { return {SDL_Rect{x, y, w, h}}; }

TEST(RepeatedOccluders, FindsWhatAFreshCoverageFinds) {
    const Frame base{
        Box(10, 10, 50, 20), Box(0, 0, 100, 40), {{5, 50, 30, 1}, {6, 51, 30, 1}}, Box(0, 0, 100, 80)};
    Frame moved = base;
    moved[1] = Box(3, 2, 90, 30);
    Frame fewer(base.begin(), base.begin() + 2);
    Frame more = base;
    more.push_back(Box(-5, 70, 200, 30));
    struct Case {
        const char* name;
        std::vector<Frame> frames;
        std::vector<int> heights;
    };
    // Each sequence begins and ends with base, so a change is also undone. The changes fall in the
    // second shape, the first, the end of the list, the whole list or only the height.
    const Case cases[] = {
        {"the same frame again", {base, base, base}, {80, 80, 80}},
        {"a shape moved, then back", {base, moved, base}, {80, 80, 80}},
        {"the first shape moved",
         {base, Frame{Box(11, 10, 50, 20), base[1], base[2], base[3]}, base},
         {80, 80, 80}},
        {"fewer shapes, then more", {base, fewer, base, more, base}, {80, 80, 80, 80, 80}},
        {"no shapes", {base, {}, base}, {80, 80, 80}},
        {"another screen height", {base, base, base}, {80, 60, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectSameAsFresh(c.frames, c.heights);
    }
}

TEST(RepeatedOccluders, RandomFramesThatMostlyRepeat) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> coordinate(-5, 100);
    std::uniform_int_distribution<int> size(1, 60);
    // A draw of 0 is one chance in ten. With 12 shapes, a frame stays wholly unchanged with a
    // chance of 0.9 to the 14th, about 23 percent.
    std::uniform_int_distribution<int> change(0, 9);
    Frame frame;
    for (int i = 0; i < 12; ++i)
        frame.push_back(Box(coordinate(random), coordinate(random), size(random), size(random)));
    std::vector<Frame> frames;
    for (int f = 0; f < 40; ++f) {
        for (Shape& shape : frame) {
            if (change(random) == 0)
                shape = Box(coordinate(random), coordinate(random), size(random), size(random));
        }
        if (change(random) == 0 && !frame.empty()) frame.pop_back();
        if (change(random) == 0)
            frame.push_back(Box(coordinate(random), coordinate(random), size(random), 3));
        frames.push_back(frame);
    }
    ExpectSameAsFresh(frames, std::vector<int>(frames.size(), 100));
}

}  // namespace
}  // namespace platform::window
