#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/window/Occluders.h"
#include "platform/window/OffscreenTarget.h"

namespace platform::window {
namespace {

DrawItem Shape(std::vector<Vector2> points, Color color, std::optional<Rect> clip = {}) {
    DrawItem item;
    item.kind = DrawKind::Polygon;
    item.color = color;
    item.clip = clip;
    for (const Vector2 point : points) item.points[item.pointCount++] = point;
    return item;
}

DrawItem Box(float x0, float y0, float x1, float y1, Color color, std::optional<Rect> clip = {}) {
    return Shape({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, color, clip);
}

std::vector<std::pair<int, int>> RunsOf(const Occluders& occluders, std::size_t item, int y) {
    Occluders::Runs runs;
    const std::size_t count = occluders.Uncovered(item, y, 0, 100, runs);
    std::vector<std::pair<int, int>> out;
    for (std::size_t i = 0; i < count; ++i) out.emplace_back(runs[i].from, runs[i].to);
    return out;
}

TEST(OccludersTest, OnlyLaterOpaqueUnmaskedShapesHideARowsColumns) {
    // A 100 x 100 screen, y up in the list and down in the rows.
    DrawItem fill;
    fill.rect = Rect(0, 0, 100, 100);
    const DrawList list = {
        fill,
        Box(10, 0, 40, 100, {1, 0, 0, 1}),                      // 1: hides columns 10..40
        Box(0, 0, 100, 100, {0, 1, 0, 0.5f}),                   // see-through: hides nothing
        Box(0, 0, 100, 100, {0, 0, 1, 1}, Rect(0, 0, 50, 50)),  // masked: hides nothing
        Box(60, 50, 90, 100, {1, 1, 0, 1}),                     // 4: hides columns 60..90 of rows 0..50
        Box(95, 0, 97, 100, {1, 1, 1, 1}),                      // too small to look up
    };
    Occluders occluders;
    occluders.Find(list, 0, SDL_Rect{0, 0, 100, 100}, 100);
    ASSERT_FALSE(occluders.Empty());
    using Runs = std::vector<std::pair<int, int>>;
    EXPECT_EQ(RunsOf(occluders, 0, 10), (Runs{{0, 10}, {40, 60}, {90, 100}}));
    EXPECT_EQ(RunsOf(occluders, 0, 70), (Runs{{0, 10}, {40, 100}})) << "below the upper box";
    EXPECT_EQ(RunsOf(occluders, 1, 10), (Runs{{0, 60}, {90, 100}})) << "a shape hides nothing of itself";
    EXPECT_EQ(RunsOf(occluders, 4, 10), (Runs{{0, 100}}));
    Occluders::Runs runs;
    EXPECT_EQ(occluders.Uncovered(0, 10, 15, 35, runs), 0u) << "wholly hidden";

    occluders.Find(list, 2, SDL_Rect{0, 0, 100, 100}, 100);
    EXPECT_EQ(RunsOf(occluders, 0, 10), (Runs{{0, 60}, {90, 100}}))
        << "shapes before the first drawn are none";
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
    EXPECT_EQ(target.Pixel({500, 850}), (Color32{255, 0, 0, 255})) << "over the earlier large shape";
    EXPECT_EQ(target.Pixel({300, 300}), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(target.Pixel({500, 500}), (Color32{255, 255, 0, 255}));
    EXPECT_EQ(target.Pixel({50, 500}), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(target.Pixel({500, 1300}), (Color32{0, 0, 255, 255}));
    const Color32 overRed = target.Pixel({500, 950});
    EXPECT_NEAR(overRed.r, 128, 2);
    EXPECT_NEAR(overRed.g, 128, 2);
    const Color32 overBlue = target.Pixel({500, 1050});
    EXPECT_NEAR(overBlue.b, 128, 2);
    EXPECT_NEAR(overBlue.g, 128, 2);
}

}  // namespace
}  // namespace platform::window
