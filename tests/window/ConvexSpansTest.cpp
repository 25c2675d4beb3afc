/*
 * Tests AppendConvexSpans, which turns the corners of a convex shape into pixel rectangles clipped
 * to given bounds and adds them to the caller's list. Coverage counts those rectangles on a small
 * grid, so most checks compare sets of pixels and don't depend on how a shape is split into spans.
 * The tests cover shapes that share edges, simple and empty results, a pixel by pixel comparison
 * with CentreInside, and corners that are not finite or lie far away.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/window/ConvexSpans.h"

namespace platform::window {
namespace {

// How many of the spans cover each pixel of a 40 x 40 grid.
std::vector<int> Coverage(const std::vector<SDL_Rect>& spans) {
    // Pixels are stored row by row, so x 3, y 2 is entry 83. The index isn't checked, so each span
    // has to lie within the 40 x 40 grid.
    std::vector<int> grid(40 * 40, 0);
    for (const SDL_Rect& span : spans) {
        for (int y = span.y; y < span.y + span.h; ++y) {
            for (int x = span.x; x < span.x + span.w; ++x) ++grid[static_cast<std::size_t>(y * 40 + x)];
        }
    }
    return grid;
}

// Matches the size of the grid in Coverage, so spans clipped to it stay within the array.
constexpr SDL_Rect kGrid{0, 0, 40, 40};

TEST(ConvexSpansTest, ShapesSharingAnEdgeCoverEachPixelOnce) {
    // A quadrilateral cut along a slanted diagonal into two triangles, and a fan of a pentagon.
    const std::vector<std::vector<std::vector<Vector2>>> cuts = {
        {{{3.2f, 2.7f}, {35.6f, 4.1f}, {30.3f, 37.9f}}, {{3.2f, 2.7f}, {30.3f, 37.9f}, {1.5f, 33.3f}}},
        {{{20, 2}, {38, 15}, {20, 20}},
         {{38, 15}, {30, 38}, {20, 20}},
         {{30, 38}, {8, 36}, {20, 20}},
         {{8, 36}, {2, 12}, {20, 20}},
         {{2, 12}, {20, 2}, {20, 20}}},
    };
    for (std::size_t c = 0; c < cuts.size(); ++c) {
        SCOPED_TRACE(c);
        std::vector<SDL_Rect> spans;
        // All pieces go into one list, so a pixel claimed by two neighbours is counted twice in
        // the grid.
        for (const auto& piece : cuts[c]) AppendConvexSpans(piece, kGrid, spans);
        const std::vector<int> grid = Coverage(spans);
        int covered = 0;
        for (const int times : grid) {
            // This finds overlaps only. Gaps along a cut show up in the comparison with the whole
            // shape below.
            EXPECT_LE(times, 1);
            covered += times;
        }
        // The whole shape, drawn at once, covers the same pixels.
        std::vector<SDL_Rect> whole;
        if (c == 0)
            AppendConvexSpans(
                std::vector<Vector2>{{3.2f, 2.7f}, {35.6f, 4.1f}, {30.3f, 37.9f}, {1.5f, 33.3f}}, kGrid,
                whole);
        else
            AppendConvexSpans(std::vector<Vector2>{{20, 2}, {38, 15}, {30, 38}, {8, 36}, {2, 12}}, kGrid,
                              whole);
        EXPECT_EQ(Coverage(whole), grid);
        // Two empty grids would also be equal, so a fair part of the 1600 pixels must be covered.
        EXPECT_GT(covered, 600);
    }
}

TEST(ConvexSpansTest, AnUprightRectangleIsOneFillAndPixelsOutsideTheBoundsAreLeftOut) {
    std::vector<SDL_Rect> spans;
    AppendConvexSpans(std::vector<Vector2>{{2, 3}, {12, 3}, {12, 9}, {2, 9}}, kGrid, spans);
    // The six rows have equal extents and must be merged into one rectangle, 12 - 2 = 10 wide and
    // 9 - 3 = 6 high.
    ASSERT_EQ(spans.size(), 1u);
    // SDL_Rect is a plain C struct without an equality operator, so its fields are compared as a
    // vector.
    EXPECT_EQ((std::vector<int>{spans[0].x, spans[0].y, spans[0].w, spans[0].h}),
              (std::vector<int>{2, 3, 10, 6}));

    spans.clear();
    AppendConvexSpans(std::vector<Vector2>{{-50, -50}, {90, -50}, {90, 90}, {-50, 90}}, SDL_Rect{5, 6, 7, 8},
                      spans);
    // The square reaches past the bounds on every side, so what remains is exactly the bounds.
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ((std::vector<int>{spans[0].x, spans[0].y, spans[0].w, spans[0].h}),
              (std::vector<int>{5, 6, 7, 8}));

    spans.clear();
    // The list isn't cleared between these three calls, since none of them may add anything. The
    // last shape spans y 1 to 1.2 and never reaches the row's centre line at 1.5.
    AppendConvexSpans(std::vector<Vector2>{{50, 50}, {60, 50}, {55, 60}}, kGrid, spans);
    AppendConvexSpans(std::vector<Vector2>{{1, 1}, {30, 1}}, kGrid, spans);
    AppendConvexSpans(std::vector<Vector2>{{1, 1}, {30, 1}, {30, 1.2f}}, kGrid, spans);
    EXPECT_TRUE(spans.empty()) << "off the bounds, a line, a sliver between pixel centres";
}

// Whether the centre of pixel (x, y) is inside a convex shape by the rule the spans keep: for its row, every
// side crossing the row's centre line (upper end in, lower end out) gives a point, and the centre lies in
// [leftmost, rightmost).
bool CentreInside(const std::vector<Vector2>& corners, int x, int y) {
    const float cy = static_cast<float>(y) + 0.5f;
    // The limits start the wrong way round, so a row that no side crosses keeps left greater than
    // right and gives false.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vector2 a = corners[i];
        const Vector2 b = corners[(i + 1) % corners.size()];
        // Counting a corner on the centre line as above it makes the two sides that meet there
        // agree, and it skips level sides, which would divide by zero below. With the corner 4.5,
        // 4.5 of the test's shape, both of its sides cross row 4 at x 4.5, so the row's range is
        // empty.
        if ((a.y <= cy) == (b.y <= cy)) continue;
        const float at = a.x + (cy - a.y) * (b.x - a.x) / (b.y - a.y);
        left = std::min(left, at);
        right = std::max(right, at);
    }
    const float cx = static_cast<float>(x) + 0.5f;
    // The right end is left out, so a centre on an edge shared by two shapes belongs to just one
    // of them. Upright sides at 10.5 and 30.5 hold columns 10 to 29.
    return left <= right && cx >= left && cx < right;
}

TEST(ConvexSpansTest, TheSpansHoldExactlyThePixelsWhoseCentresAreInsideWithinTheBounds) {
    // Corners lie evenly around 20.3, 19.7, a point off the pixel centres. Even the radius of 17
    // stays inside the grid.
    const auto circle = [](int corners, float radius) {
        std::vector<Vector2> points;
        for (int i = 0; i < corners; ++i) {
            const float angle = static_cast<float>(i) * 6.2831853f / static_cast<float>(corners);
            points.push_back({20.3f + radius * std::cos(angle), 19.7f + radius * std::sin(angle)});
        }
        return points;
    };
    struct Case {
        const char* name;
        std::vector<Vector2> corners;
        SDL_Rect bounds;
    };
    const std::vector<Case> cases = {
        {"a slanted triangle", {{3.2f, 2.7f}, {35.6f, 4.1f}, {30.3f, 37.9f}}, kGrid},
        {"a square turned by 45 degrees", {{20, 2}, {38, 20}, {20, 38}, {2, 20}}, kGrid},
        {"corners on pixel centres", {{4.5f, 4.5f}, {30.5f, 8.5f}, {25.5f, 30.5f}, {6.5f, 22.5f}}, kGrid},
        {"a head of eight corners", circle(8, 9), kGrid},
        {"a round of forty corners", circle(40, 17), kGrid},
        {"a shape cut by the bounds", {{-30, 5}, {70, -10}, {60, 60}, {-10, 45}}, SDL_Rect{6, 4, 21, 25}},
        {"a thin sliver", {{1, 1}, {39, 30}, {38.5f, 30.4f}}, kGrid},
        {"a level top and bottom", {{5, 10}, {35, 10}, {28, 30}, {12, 30}}, kGrid},
        {"upright sides under a slanted roof",
         {{6, 34}, {6, 12.2f}, {20.7f, 3.1f}, {33.3f, 12.8f}, {33.3f, 34}},
         kGrid},
        {"upright sides on pixel centres",
         {{10.5f, 35.5f}, {10.5f, 6.5f}, {30.5f, 2.5f}, {30.5f, 35.5f}},
         kGrid},
        {"upright sides cut by the bounds", {{-5, 30}, {-5, 8}, {50, 3}, {50, 36}}, SDL_Rect{3, 2, 30, 31}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // The entry put in beforehand shows that spans are appended; it is removed again before
        // counting so that it doesn't cover pixel 0, 0.
        std::vector<SDL_Rect> spans{{0, 0, 1, 1}};  // what was there before is kept
        AppendConvexSpans(row.corners, row.bounds, spans);
        ASSERT_FALSE(spans.empty());
        EXPECT_EQ(spans.front().w, 1);
        spans.erase(spans.begin());
        const std::vector<int> grid = Coverage(spans);
        int inside = 0;
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 40; ++x) {
                const bool inBounds = x >= row.bounds.x && x < row.bounds.x + row.bounds.w &&
                                      y >= row.bounds.y && y < row.bounds.y + row.bounds.h;
                // The count must equal 0 or 1 exactly, so a pixel covered twice fails just as a
                // missing one does.
                const int expected = inBounds && CentreInside(row.corners, x, y) ? 1 : 0;
                inside += expected;
                EXPECT_EQ(grid[static_cast<std::size_t>(y * 40 + x)], expected) << x << ", " << y;
            }
        }
        // Keeps a case from passing with nothing inside, where two empty results would agree.
        EXPECT_GT(inside, 10);
    }
}

// Nothing is asked about which pixels such shapes fill, and no spans at all would pass too. What
// counts is that each span stays between columns 0 and 40. Comparisons with NaN are false, and
// converting NaN or a value beyond the range of int is undefined in C++, so these corners try the
// clipping hardest.
TEST(ConvexSpansTest, CornersThatAreNotNumbersOrFarAwayKeepTheSpansInsideTheBounds) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kFar = std::numeric_limits<float>::infinity();
    const std::vector<std::vector<Vector2>> shapes = {
        {{kNan, kNan}, {30, 5}, {20, 30}},  {{5, 5}, {30, kNan}, {20, 30}},
        {{5, -kFar}, {30, 5}, {20, kFar}},  {{1e20f, 5}, {3e20f, 5}, {2e20f, 30}},
        {{-1e20f, 2}, {1e20f, 2}, {0, 38}},
    };
    for (const auto& corners : shapes) {
        std::vector<SDL_Rect> spans;
        AppendConvexSpans(corners, kGrid, spans);
        for (const SDL_Rect& span : spans) {
            EXPECT_GE(span.x, 0);
            EXPECT_LE(span.x + span.w, 40);
        }
    }
}

}  // namespace
}  // namespace platform::window
