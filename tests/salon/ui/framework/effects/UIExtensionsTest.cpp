/*
 * Checks the helpers that convert an element's box into another rectangle's space, turn a distance
 * into a scroll fraction and centre an element in a list. The tests share one list whose content
 * is 2000 longer than its view, and the expected numbers follow from that length.
 */
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiTestScene.h"
#include "salon/ui/framework/effects/UIExtensions.h"

namespace salon::ui::framework {
namespace {

using platform::Ref;
using platform::ui::RectTransform;

// A 1000 x 1000 vertical list whose 1000 x 3000 content starts scrolled to its top (normalised 1).
class UIExtensionsTest : public ::testing::Test {
  public:
    UIExtensionsTest() {
        const auto canvas = scene.AddCanvas("Canvas");
        const auto list = scene.AddElement(canvas, "List", {0, 0, 1000, 1000});
        scroll = list->AddComponent<platform::ui::ScrollRect>();
        scroll->horizontal = false;
        scroll->inertia = false;
        scroll->movementType = platform::ui::MovementType::Unrestricted;
        // The content spans y -2000 to 1000, so its top edge meets the view's top edge.
        content = scene.AddElement(list, "Content", {0, -2000, 1000, 3000})->GetComponent<RectTransform>();
        scroll->content = content;
        view = list->GetComponent<RectTransform>();
    }
    // `y` counts from the bottom of the content. While the list is at its top, an element's y in
    // the view is therefore y - 2000.
    Ref<RectTransform> Element(float y, float height) {
        return scene.AddElement(content->gameObject(), "Item", {100, y, 300, height})
            ->GetComponent<RectTransform>();
    }

    platform::LogCapture log;
    platform::ui::test::UiTestScene scene;
    Ref<platform::ui::ScrollRect> scroll;
    Ref<RectTransform> content;
    Ref<RectTransform> view;
};

TEST_F(UIExtensionsTest, BoundsAreTheBoxOfTheFourCornersInTheTargetsSpace) {
    // The element spans x 100 to 400 and, in the view, y 100 to 300. That gives the centre (250,
    // 200) and half sizes of 150 and 100. A null element yields a zero box.
    const auto box = UIExtensions::TransformBoundsTo(Element(2100, 200).Get(), *view);
    EXPECT_EQ(box.center, (platform::Vector3{250, 200, 0}));
    EXPECT_EQ(box.extents, (platform::Vector3{150, 100, 0}));
    const auto none = UIExtensions::TransformBoundsTo(nullptr, *view);
    EXPECT_EQ(none.center, platform::Vector3{});
    EXPECT_EQ(none.extents, platform::Vector3{});
}

TEST_F(UIExtensionsTest, ADistanceIsAFractionOfTheScrollableLength) {
    struct Row {
        int axis;
        float distance;
        float fraction;
    };
    const Row rows[] = {
        {1, 500, 0.25f}, {1, -2000, -1}, {1, 0, 0}, {0, 300, 0},  // as wide as the view: nothing scrolls
        {2, 10, 0},                                               // flat
        {3, 10, 0},                                               // no such axis
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(::testing::Message() << row.axis << " " << row.distance);
        EXPECT_FLOAT_EQ(UIExtensions::NormalizeScrollDistance(*scroll, row.axis, row.distance), row.fraction);
    }
    // Only axis 3 logs the error; axis 2 is valid and merely has no length.
    EXPECT_EQ(log.Count("Invalid Vector3 index!"), 1);
    scroll->content = {};
    // An empty content has length 0, so the divisor is 0 - 1000 and 500 gives -0.5. The result is
    // negative, not zero.
    EXPECT_FLOAT_EQ(UIExtensions::NormalizeScrollDistance(*scroll, 1, 500), -0.5f) << "an empty content";
}

TEST_F(UIExtensionsTest, CentringMovesTheElementToTheMiddleOfTheViewWithinTheEnds) {
    struct Row {
        float y;  // in the content
        float height;
        float position;  // normalised, after centring
        float centre;    // the element's centre in the view afterwards
    };
    // For y 2100 the centre is at 2200 - 2000 = 200 in the view, 300 below the middle at 500.
    // Moving it there takes 300 / 2000 = 0.15, so the position is 1 - 0.15 = 0.85. The last two
    // elements would need a position beyond 1 or 0, so they stop off centre at 950 and 50.
    const Row rows[] = {
        {2400, 200, 1, 500},        // already centred
        {2100, 200, 0.85f, 500},    // 300 below the middle
        {2900, 100, 1, 950},        // at the top end: clamped
        {0, 100, 0, -1950 + 2000},  // at the bottom end: clamped
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.y);
        // Each row starts from the top again, because the previous row has scrolled the list and
        // the last column assumes this start.
        scroll->SetNormalizedPosition(1, 1);
        const auto item = Element(row.y, row.height);
        EXPECT_FLOAT_EQ(UIExtensions::GetScrollToCenterPos(*scroll, *item), row.position);
        EXPECT_FLOAT_EQ(UIExtensions::GetNormalizedPos(*scroll, *item), row.position);
        EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "asking moves nothing";
        UIExtensions::ScrollToCenter(*scroll, *item);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), row.position, 1e-5);
        EXPECT_NEAR(UIExtensions::TransformBoundsTo(item.Get(), *view).center.y, row.centre, 1e-3);
    }
}

}  // namespace
}  // namespace salon::ui::framework
