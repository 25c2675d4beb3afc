/*
 * Checks how covered pixels are tracked row by row, and that painting a list of shapes still gives
 * the picture that plain back-to-front drawing would. The first test feeds rectangles to Occluders
 * and reads back the spans it reports. The next two paint short lists into an offscreen target and
 * sample single pixels. The last paints random lists through two differently built painters and
 * compares the surfaces. Occluders answers depend on what was added since the last Reset, so the
 * order of calls within a test matters.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "platform/window/Occluders.h"
#include "platform/window/OffscreenTarget.h"
#include "platform/window/Painter.h"

namespace platform::window {
namespace {

// Points are written by index, so item.points must have room for as many as the caller passes.
DrawItem Shape(std::vector<Vector2> points, Color color, std::optional<Rect> clip = {}) {
    DrawItem item;
    item.kind = DrawKind::Polygon;
    item.color = color;
    item.clip = clip;
    for (const Vector2 point : points) item.points[item.pointCount++] = point;
    return item;
}

// Takes edges, not a size, and yields a four-point polygon rather than a rect fill, so the tests
// can mix both kinds.
DrawItem Box(float x0, float y0, float x1, float y1, Color color, std::optional<Rect> clip = {}) {
    return Shape({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, color, clip);
}

using Spans = std::vector<std::tuple<int, int, int>>;  // row, first column, end column

// Adding changes occluders, so each call affects the results of later ones. Spans come back
// half-open: {10, 0, 10, 2} gives columns 10 to 20 on rows 0 and 1.
Spans Added(Occluders& occluders, SDL_Rect rect) {
    std::vector<SDL_Rect> visible;
    occluders.Add(rect, visible);
    Spans out;
    for (const SDL_Rect& span : visible) {
        // The tuple drops the height, so a taller span would otherwise go unnoticed.
        EXPECT_EQ(span.h, 1);
        out.emplace_back(span.y, span.x, span.x + span.w);
    }
    return out;
}

std::vector<std::pair<int, int>> UncoveredOf(const Occluders& occluders, int y, int from, int to) {
    std::vector<Occluders::Run> runs;
    occluders.Uncovered(y, from, to, runs);
    std::vector<std::pair<int, int>> out;
    for (const Occluders::Run& run : runs) out.emplace_back(run.from, run.to);
    return out;
}

TEST(OccludersTest, EachPixelBelongsToTheFirstShapeAddedOverIt) {
    Occluders occluders;
    occluders.Reset(4);
    EXPECT_EQ(Added(occluders, {10, 0, 10, 2}), (Spans{{0, 10, 20}, {1, 10, 20}}));
    EXPECT_EQ(Added(occluders, {30, 0, 5, 1}), (Spans{{0, 30, 35}}));
    // Over both, touching neither's edge from outside: only the gaps and the ends are its own.
    EXPECT_EQ(Added(occluders, {0, 0, 40, 1}), (Spans{{0, 0, 10}, {0, 20, 30}, {0, 35, 40}}));
    // Row 0 now holds [0, 40), which contains the whole of [5, 35).
    EXPECT_EQ(Added(occluders, {5, 0, 30, 1}), Spans{}) << "wholly covered";
    // Row 1 holds [10, 20): a run touching it merges, so the next one sees a single covered run.
    EXPECT_EQ(Added(occluders, {20, 1, 5, 1}), (Spans{{1, 20, 25}}));
    EXPECT_EQ(Added(occluders, {0, 1, 30, 1}), (Spans{{1, 0, 10}, {1, 25, 30}}));
    EXPECT_EQ(Added(occluders, {0, 2, 8, 5}), (Spans{{2, 0, 8}, {3, 0, 8}}))
        << "rows below the screen are none";
    // Covers rows -3 to 0. Row 0 is on the screen but already taken up to column 40, so it adds
    // nothing either.
    EXPECT_EQ(Added(occluders, {0, -3, 8, 4}), (Spans{})) << "nor rows above it";

    using Runs = std::vector<std::pair<int, int>>;
    // By now row 0 is covered to 40, row 1 to 30 and row 2 to 8, so each query returns only what
    // lies beyond that.
    EXPECT_EQ(UncoveredOf(occluders, 0, 0, 50), (Runs{{40, 50}}));
    EXPECT_EQ(UncoveredOf(occluders, 1, 0, 50), (Runs{{30, 50}}));
    EXPECT_EQ(UncoveredOf(occluders, 2, 4, 12), (Runs{{8, 12}}));
    EXPECT_EQ(UncoveredOf(occluders, 9, 4, 12), (Runs{{4, 12}})) << "off the screen nothing is covered";

    occluders.Reset(4);
    EXPECT_EQ(UncoveredOf(occluders, 0, 0, 50), (Runs{{0, 50}})) << "a new frame starts uncovered";
}

TEST(OccludersTest, APaintingWithLargeShapesOverFillsShowsWhatItDrewLast) {
    OffscreenTarget target(1000, 2000);
    ASSERT_TRUE(target.valid());
    DrawItem red;
    red.rect = Rect(0, 0, 1000, 1000);
    red.color = {1, 0, 0, 1};
    const DrawList list = {
        Box(0, 800, 1000, 1600, {0, 0, 1, 1}),  // before the fill it lies under: the fill shows
        red,
        Box(0, 900, 1000, 1100, {0, 1, 0, 0.5f}),                    // see-through over the red and the blue
        Box(200, 200, 800, 800, {0, 1, 0, 1}),                       // hides the red in its middle
        Box(400, 400, 600, 600, {1, 1, 0, 1}),                       // drawn over the green
        Box(0, 0, 1000, 1000, {1, 1, 1, 1}, Rect(0, 0, 100, 2000)),  // masked to a strip at the left
    };
    target.Draw(list);
    EXPECT_EQ(target.Pixel({150, 150}), (Color32{255, 0, 0, 255}));
    // This point is in both the blue box and the red fill, but below the green box, which ends at
    // 800, and above the see-through one, which starts at 900.
    EXPECT_EQ(target.Pixel({500, 850}), (Color32{255, 0, 0, 255})) << "over the earlier large shape";
    EXPECT_EQ(target.Pixel({300, 300}), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(target.Pixel({500, 500}), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(target.Pixel({50, 500}), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(target.Pixel({500, 1300}), (Color32{0, 0, 255, 255}));
    // Half green over red gives about 128 in both channels; the tolerance allows for rounding. At
    // y 1050 the red has ended at 1000, so the same box blends with the blue.
    const Color32 overRed = target.Pixel({500, 950});
    EXPECT_NEAR(overRed.r, 128, 2);
    EXPECT_NEAR(overRed.g, 128, 2);
    const Color32 overBlue = target.Pixel({500, 1050});
    EXPECT_NEAR(overBlue.b, 128, 2);
    EXPECT_NEAR(overBlue.g, 128, 2);
}

TEST(OccludersTest, OnlyWhatNoOpaqueShapeCoversIsClearedBetweenFrames) {
    OffscreenTarget target(200, 200);
    ASSERT_TRUE(target.valid());
    target.Draw({Box(0, 0, 200, 200, {1, 0, 0, 1})});
    // The right half gets only a see-through shape, so whatever is beneath it shows. Were the red
    // left there, its red channel would come out near 128 instead of half the background's.
    target.Draw({Box(0, 0, 100, 200, {0, 0, 1, 1}), Box(100, 0, 200, 200, {0, 1, 0, 0.5f})});
    EXPECT_EQ(target.Pixel({50, 50}), (Color32{0, 0, 255, 255}));
    const Color32 overBackground = target.Pixel({150, 50});
    EXPECT_NEAR(overBackground.r, (kBackground.r + 1) / 2, 2) << "the last frame's red is gone";
    EXPECT_NEAR(overBackground.g, (255 + kBackground.g) / 2, 2);
}

struct PaintingCase {
    int width;
    int height;
    int shapes;
    int frames;
};

class OccludersPaintingTest : public ::testing::TestWithParam<PaintingCase> {};

// The same lists painted into the surface directly and through SDL's own fills: every pixel alike. Large
// and small shapes over one another, opaque or not, some masked. A large surface with many shapes is
// painted by several threads.
TEST_P(OccludersPaintingTest, PaintingIntoTheSurfaceMatchesTheRenderersFillsPixelForPixel) {
    const int kWidth = GetParam().width;
    const int kHeight = GetParam().height;
    const float scale = static_cast<float>(kWidth) / 240;
    // Owns both handles. The surface is declared before the renderer because members initialise in
    // that order and the renderer is created from it; the destructor releases them in reverse.
    struct Target {
        explicit Target(int width, int height) : width(width), height(height) {}
        int width;
        int height;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
        ~Target() {
            if (renderer) SDL_DestroyRenderer(renderer);
            if (surface) SDL_FreeSurface(surface);
        }
    };
    Target direct(kWidth, kHeight);
    Target reference(kWidth, kHeight);
    ASSERT_TRUE(direct.renderer && reference.renderer);
    Painter directPainter(direct.renderer, direct.surface);
    Painter referencePainter(reference.renderer);
    // The fixed seed repeats the same lists on every run of a given build, so a failing frame can
    // be reproduced.
    std::mt19937 random(7);
    const auto between = [&](float low, float high) {
        return std::uniform_real_distribution<float>(low, high)(random);
    };
    for (int frame = 0; frame < GetParam().frames; ++frame) {
        DrawList list;
        for (int i = 0; i < GetParam().shapes; ++i) {
            // The different divisors make the traits overlap: i = 24 is a large, half-transparent,
            // masked diamond.
            const float size = (i % 3 == 0 ? between(100, 300) : between(2, 60)) * scale;
            const float x = between(-50, kWidth);
            const float y = between(-50, kHeight);
            const Color color{between(0, 1), between(0, 1), between(0, 1), i % 4 == 0 ? 0.5f : 1.0f};
            std::optional<Rect> clip;
            if (i % 7 == 3)
                clip = Rect(between(0, 100) * scale, between(0, 100) * scale, between(20, 200) * scale,
                            between(20, 200) * scale);
            // Tested before the even case, so i = 6 becomes a fill and not a diamond.
            if (i % 5 == 1) {
                DrawItem fill;
                fill.rect = Rect(x, y, size, size * 0.7f);
                fill.color = color;
                fill.clip = clip;
                list.push_back(fill);
            } else if (i % 2 == 0) {
                // A diamond, as the ground's tiles lie.
                list.push_back(Shape(
                    {{x, y + size / 2}, {x + size, y}, {x + 2 * size, y + size / 2}, {x + size, y + size}},
                    color, clip));
            } else {
                list.push_back(
                    Shape({{x, y}, {x + size, y + size / 3}, {x + size / 4, y + size}}, color, clip));
            }
        }
        // Both surfaces start each frame from the same colour, so see-through shapes blend over
        // equal pixels.
        for (Target* target : {&direct, &reference}) {
            SDL_SetRenderDrawColor(target->renderer, 10, 20, 30, 255);
            SDL_RenderClear(target->renderer);
        }
        directPainter.Paint(list, kHeight);
        referencePainter.Paint(list, kHeight);
        // SDL may queue drawing commands, so both renderers are flushed before the pixels are
        // read.
        SDL_RenderPresent(direct.renderer);
        SDL_RenderPresent(reference.renderer);
        int differing = 0;
        for (int y = 0; y < kHeight; ++y) {
            // Pitch is in bytes and may exceed four times the width, so the row offset is added
            // before the cast to whole pixels.
            const auto* a = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(direct.surface->pixels) + y * direct.surface->pitch);
            const auto* b = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(reference.surface->pixels) + y * reference.surface->pitch);
            for (int x = 0; x < kWidth; ++x) differing += a[x] != b[x] ? 1 : 0;
        }
        ASSERT_EQ(differing, 0) << "frame " << frame;
    }
}

// The small case runs at scale 1 and the large one at 720 / 240 = 3, which keeps shape sizes in
// proportion to the width.
INSTANTIATE_TEST_SUITE_P(Surfaces, OccludersPaintingTest,
                         ::testing::Values(PaintingCase{240, 320, 30, 40}, PaintingCase{720, 960, 900, 8}));

}  // namespace
}  // namespace platform::window
