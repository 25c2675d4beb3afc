/*
 * Checks how a RectTransform turns anchors, pivot, position, size and scale into a rectangle on
 * the screen. worldRect is in screen pixels with the origin at the lower left, while size and
 * sizeDelta are in canvas units; the two differ once a scaler or a local scale is at work. Values
 * are read straight after each change without stepping the engine, so they must follow the current
 * fields.
 */
#include <gtest/gtest.h>

#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestScene.h"

namespace platform::ui {
namespace {

// Compares field by field with a small tolerance, because the rectangles come out of float
// arithmetic and a failure then names the coordinate that is off.
void ExpectRect(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
    EXPECT_NEAR(actual.width, expected.width, 1e-3);
    EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

TEST(RectTransformTest, WorldRectFollowsAnchorsPivotPositionAndParentScale) {
    test::UiTestScene scene;
    auto canvas = scene.AddCanvas("Canvas");
    // Centre-anchored panel 400 x 200 at (100, -300) from the screen centre (500, 1000).
    auto panel = scene.AddElement(canvas, "Panel", {}, false);
    auto panelRect = panel->GetComponent<RectTransform>();
    panelRect->anchorMin = panelRect->anchorMax = panelRect->pivot = {0.5f, 0.5f};
    panelRect->anchoredPosition = {100, -300};
    panelRect->sizeDelta = {400, 200};
    // The pivot lands at (600, 700); half the size back from it gives the corner (400, 600).
    ExpectRect(panelRect->worldRect(), {400, 600, 400, 200});

    // Stretched over the panel's right half, 10 units in from its edges, pivot at its top right.
    auto half = scene.AddElement(panel, "Half", {}, false);
    auto halfRect = half->GetComponent<RectTransform>();
    halfRect->anchorMin = {0.5f, 0};
    halfRect->anchorMax = {1, 1};
    halfRect->pivot = {1, 1};
    halfRect->anchoredPosition = {-10, -10};
    halfRect->sizeDelta = {-20, -20};
    // The panel's top right is (800, 800), so the pivot is at (790, 790). The width is half of 400
    // less 20, the height 200 less 20, and 790 - 180 = 610.
    ExpectRect(halfRect->worldRect(), {610, 610, 180, 180});
    EXPECT_EQ(halfRect->size(), Vector2(180, 180));

    // Halving the panel's scale shrinks it and its children about the panel's pivot.
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    // The pivot (600, 700) stays put. Half's top right was (190, 90) from it and is now (95, 45),
    // which gives (695, 745) and, less 90, the corner (605, 655).
    ExpectRect(panelRect->worldRect(), {500, 650, 200, 100});
    ExpectRect(halfRect->worldRect(), {605, 655, 90, 90});
    EXPECT_TRUE(halfRect->ContainsScreenPoint({650, 700}));
    EXPECT_FALSE(halfRect->ContainsScreenPoint({550, 700}));
}

TEST(RectTransformTest, SetSizeWithCurrentAnchorsKeepsTheAnchors) {
    test::UiTestScene scene;
    auto canvas = scene.AddCanvas("Canvas");
    auto parent = scene.AddElement(canvas, "Parent", {0, 0, 300, 600}, false);
    auto child = scene.AddElement(parent, "Child", {}, false)->GetComponent<RectTransform>();
    child->anchorMin = {0, 0.25f};
    child->anchorMax = {1, 0.75f};
    child->sizeDelta = {0, 0};
    child->SetSizeWithCurrentAnchors(Axis::Vertical, 500);
    // The anchors span half of the parent's 600, which is 300, so a height of 500 needs 200 more.
    EXPECT_FLOAT_EQ(child->sizeDelta.y, 200);
    EXPECT_FLOAT_EQ(child->size().y, 500);
    child->SetSizeWithCurrentAnchors(Axis::Horizontal, 120);
    // Here the anchors span the full 300, so a width of 120 needs a negative sizeDelta.
    EXPECT_FLOAT_EQ(child->sizeDelta.x, -180);
    EXPECT_EQ(child->anchorMin, Vector2(0, 0.25f));
}

TEST(RectTransformTest, RootCanvasCoversTheScreenInCanvasUnits) {
    struct Row {
        float match;
        float factor;  // of a 1000 x 2000 screen against a 500 x 500 reference
    };
    test::UiTestScene scene;
    auto canvas = scene.AddCanvas("Canvas");
    auto scaler = canvas->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {500, 500};  // width ratio 2, height ratio 4
    // A match of 0.5 gives the geometric mean of the two ratios, sqrt(2 x 4) = 2.828, not their
    // average of 3.
    const Row rows[] = {{0, 2}, {1, 4}, {0.5f, 2.828427f}};
    for (const auto& row : rows) {
        scaler->matchWidthOrHeight = row.match;
        const auto rect = canvas->GetComponent<RectTransform>();
        EXPECT_NEAR(rect->size().x, 1000 / row.factor, 1e-2) << row.match;
        EXPECT_NEAR(rect->size().y, 2000 / row.factor, 1e-2) << row.match;
        // The factor changes the canvas's size in units, for example 500 x 1000 at factor 2, but
        // in pixels it still fills the screen.
        ExpectRect(rect->worldRect(), {0, 0, 1000, 2000});
    }
    // A 100-unit element is 100 x factor pixels.
    scaler->matchWidthOrHeight = 0;
    auto element = scene.AddElement(canvas, "Element", {10, 20, 100, 50}, false);
    ExpectRect(element->GetComponent<RectTransform>()->worldRect(), {20, 40, 200, 100});
    // The point is the element's top right corner: (220, 140) less (20, 40), divided by factor 2.
    // The pivot is at the lower left, so local coordinates count from there.
    EXPECT_EQ(element->GetComponent<RectTransform>()->ScreenToLocal({220, 140}), Vector2(100, 50));
}

TEST(RectTransformTest, AnElementUnderNoCanvasIsNowhere) {
    test::UiTestScene scene;
    auto loose = scene.engine.world().CreateGameObject("Loose");
    auto rect = loose->AddComponent<RectTransform>();
    EXPECT_FALSE(rect->IsOnCanvas());
    EXPECT_FALSE(rect->ContainsScreenPoint({0, 0}));
    // Nothing sets sizeDelta here, so this is the size a new RectTransform reports even without a
    // canvas.
    EXPECT_EQ(rect->size(), Vector2(100, 100));
}

}  // namespace
}  // namespace platform::ui
