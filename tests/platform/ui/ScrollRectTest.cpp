/*
 * Checks scrolling by sending mouse input through the whole scene, one engine step per move, and
 * reading where the content ends up. Drag presses and moves but leaves the button down, so each
 * test chooses when to call MouseUp and can change settings before the release. The content's
 * anchoredPosition.y is 0 with the list at its top and 800 at its end, the 1200 of content less
 * the 400 in view.
 */
#include <gtest/gtest.h>

#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTestScene.h"

namespace platform::ui {
namespace {

// A 400 x 400 view at (100, 100) with a 400 x 1200 content list, top edge aligned with the view's.
class ScrollRectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto canvas = scene.AddCanvas("Canvas");
        auto viewObject = scene.AddElement(canvas, "View", {100, 100, 400, 400});
        scroll = viewObject->AddComponent<ScrollRect>();
        auto contentObject = scene.AddElement(viewObject, "Content", {}, false);
        content = contentObject->GetComponent<RectTransform>();
        // With anchor and pivot both at the top left, anchoredPosition.y is how far the list has
        // been pulled up.
        content->anchorMin = content->anchorMax = {0, 1};
        content->pivot = {0, 1};
        content->anchoredPosition = {0, 0};
        content->sizeDelta = {400, 1200};
        scroll->content = content;
        scroll->horizontal = false;
        scene.Step();
    }

    // Presses, crosses the 10-pixel drag threshold (the drag starts there), then moves `dy` more.
    void Drag(float dy, int frames) {
        scene.MouseDown(start);
        // The threshold is crossed in the direction of the drag and does not count towards the
        // content's movement: Drag(300, 3) moves the pointer by 310 and the content by 300.
        const Vector2 begin = start + Vector2{0, dy < 0 ? -10.0f : 10.0f};
        scene.MouseMove(begin);
        for (int i = 1; i <= frames; ++i) scene.MouseMove(begin + Vector2{0, dy * i / frames});
    }

    test::UiTestScene scene;
    Ref<ScrollRect> scroll;
    Ref<RectTransform> content;
    Vector2 start{300, 200};
};

TEST_F(ScrollRectTest, DraggingMovesTheContentWithThePointer) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // The pointer ends at y = 510, just above the view's top edge at 500; the drag goes on outside
    // the view.
    Drag(300, 3);
    EXPECT_TRUE(scroll->isDragging());
    EXPECT_NEAR(content->anchoredPosition.y, 300, 1e-3);
    EXPECT_FLOAT_EQ(content->anchoredPosition.x, 0);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1 - 300.0f / 800, 1e-4);
    // Must be off before the release, or the content could glide on during the steps below.
    scroll->inertia = false;
    scene.MouseUp();
    EXPECT_FALSE(scroll->isDragging());
    for (int i = 0; i < 10; ++i) scene.Step();
    EXPECT_NEAR(content->anchoredPosition.y, 300, 1e-3);
}

TEST_F(ScrollRectTest, InertiaGlidesOnAfterTheFingerLiftsAndSlowsDown) {
    scroll->movementType = MovementType::Clamped;
    Drag(300, 6);
    scene.MouseUp();
    // MouseUp has already stepped one frame, so first measures the glide of the frame after it.
    const float released = content->anchoredPosition.y;
    scene.Step();
    const float first = content->anchoredPosition.y - released;
    for (int i = 0; i < 30; ++i) scene.Step();
    const float later = content->anchoredPosition.y;
    scene.Step();
    EXPECT_GT(first, 0);
    EXPECT_LT(content->anchoredPosition.y - later, first);
    // Clamped movement may not carry the glide past the end of the list at 800.
    EXPECT_LE(content->anchoredPosition.y, 800.0f + 1e-3f);
}

TEST_F(ScrollRectTest, ClampedStopsAtTheEndAndElasticSpringsBack) {
    scroll->movementType = MovementType::Clamped;
    Drag(-200, 2);  // pulling the list's top edge down below the view's
    EXPECT_NEAR(content->anchoredPosition.y, 0, 1e-3);
    // Ends this drag so that the next one begins with a fresh press.
    scene.MouseUp();

    scroll->movementType = MovementType::Elastic;
    Drag(-200, 2);
    const float stretched = content->anchoredPosition.y;
    EXPECT_LT(stretched, 0);
    EXPECT_GT(stretched, -200);  // rubber band: less than the pointer moved
    scene.MouseUp();
    for (int i = 0; i < 60; ++i) scene.Step();
    EXPECT_NEAR(content->anchoredPosition.y, 0, 0.5f);
}

TEST_F(ScrollRectTest, NormalizedPositionCanBeSet) {
    // Axis 1 is vertical. Position 0 is the list's end and 1 its top, so 0 puts the content up by
    // the full 800 and 0.5 by 400.
    scroll->SetNormalizedPosition(0, 1);
    EXPECT_NEAR(content->anchoredPosition.y, 800, 1e-3);
    scroll->SetNormalizedPosition(0.5f, 1);
    EXPECT_NEAR(content->anchoredPosition.y, 400, 1e-3);
}

}  // namespace
}  // namespace platform::ui
