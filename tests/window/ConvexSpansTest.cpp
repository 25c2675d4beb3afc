#include <gtest/gtest.h>

#include <vector>

#include "platform/window/ConvexSpans.h"

namespace platform::window {
namespace {

// How many of the spans cover each pixel of a 40 x 40 grid.
std::vector<int> Coverage(const std::vector<SDL_Rect>& spans) {
    std::vector<int> grid(40 * 40, 0);
    for (const SDL_Rect& span : spans) {
        for (int y = span.y; y < span.y + span.h; ++y) {
            for (int x = span.x; x < span.x + span.w; ++x) ++grid[static_cast<std::size_t>(y * 40 + x)];
        }
    }
    return grid;
}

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
        for (const auto& piece : cuts[c]) AppendConvexSpans(piece, kGrid, spans);
        const std::vector<int> grid = Coverage(spans);
        int covered = 0;
        for (const int times : grid) {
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
        EXPECT_GT(covered, 600);
    }
}

TEST(ConvexSpansTest, AnUprightRectangleIsOneFillAndPixelsOutsideTheBoundsAreLeftOut) {
    std::vector<SDL_Rect> spans;
    AppendConvexSpans(std::vector<Vector2>{{2, 3}, {12, 3}, {12, 9}, {2, 9}}, kGrid, spans);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ((std::vector<int>{spans[0].x, spans[0].y, spans[0].w, spans[0].h}),
              (std::vector<int>{2, 3, 10, 6}));

    spans.clear();
    AppendConvexSpans(std::vector<Vector2>{{-50, -50}, {90, -50}, {90, 90}, {-50, 90}}, SDL_Rect{5, 6, 7, 8},
                      spans);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ((std::vector<int>{spans[0].x, spans[0].y, spans[0].w, spans[0].h}),
              (std::vector<int>{5, 6, 7, 8}));

    spans.clear();
    AppendConvexSpans(std::vector<Vector2>{{50, 50}, {60, 50}, {55, 60}}, kGrid, spans);
    AppendConvexSpans(std::vector<Vector2>{{1, 1}, {30, 1}}, kGrid, spans);
    AppendConvexSpans(std::vector<Vector2>{{1, 1}, {30, 1}, {30, 1.2f}}, kGrid, spans);
    EXPECT_TRUE(spans.empty()) << "off the bounds, a line, a sliver between pixel centres";
}

}  // namespace
}  // namespace platform::window
