/*
 * Draws small built scenes and hand-made draw lists into an off-screen picture, then reads single
 * pixels back to check fading, clipping, drawing order, placeholders, polygons and fills. A test
 * sets up its objects, draws, and compares chosen points with colours worked out from the layout.
 * The picture is as large as the scene's screen, so layout coordinates serve as pixel coordinates,
 * with y growing upwards. Pixels show the last draw, so a changed property is seen only after
 * drawing again. Probe points mostly lie where a wrong result would leave a different colour.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/camera/SceneCamera.h"
#include "platform/rendering/SpriteRenderer.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"
#include "platform/window/OffscreenTarget.h"
#include "platform/window/Placeholder.h"

namespace platform::window {
namespace {

// The channels are 0 or 1, so an opaque draw gives exactly 0 or 255 and can be compared without a
// tolerance.
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// The fixture's interface scene (a 1000 x 2000 screen) drawn into a picture of the same size.
class OffscreenTargetTest : public ::testing::Test {
  protected:
    // A fatal failure in SetUp makes GoogleTest skip the test body, so nothing is drawn into a
    // target that is not valid.
    void SetUp() override { ASSERT_TRUE(target.valid()); }

    // Leaving out AddElement's last argument is what gives the element the Image that is tinted
    // here; elements made with false are bare containers or carry another component. The placement
    // is relative to the parent: a panel at {0, 0} in a bar at {100, 100} starts at 100 on screen.
    Ref<GameObject> Panel(const Ref<GameObject>& parent, const std::string& name, Rect placement,
                          Color color) {
        auto object = scene.AddElement(parent, name, placement);
        object->GetComponent<ui::Image>()->color = color;
        return object;
    }
    // Draws the fixture's scene anew before reading, so a property changed just before is taken
    // in. To read several points of one frame, draw once and call Pixel directly.
    Color32 DrawnAt(Vector2 point) {
        target.DrawScene(scene.engine);
        return target.Pixel(point);
    }

  public:
    ui::test::UiTestScene scene;
    OffscreenTarget target{1000, 2000};
};

TEST_F(OffscreenTargetTest, CanvasGroupsFadeAndAHiddenGroupDrawsNothing) {
    auto canvas = scene.AddCanvas("Canvas");
    auto group = scene.AddElement(canvas, "Group", {0, 0, 1000, 1000}, false);
    auto fade = group->AddComponent<ui::CanvasGroup>();
    Panel(group, "Panel", {100, 100, 400, 400}, kRed);
    auto label = scene.AddElement(group, "Label", {100, 600, 400, 100}, false)->AddComponent<ui::Text>();
    label->text = "Hello";
    label->fontSize = 60;

    EXPECT_EQ(DrawnAt({300, 300}), (Color32{255, 0, 0, 255}));
    fade->alpha = 0.5f;
    // Half alpha mixes panel and background equally: red becomes the mean of 255 and the
    // background's red, while green is half the background's because the panel has none. The
    // tolerance of 2 leaves room for rounding.
    const Color32 half = DrawnAt({300, 300});
    EXPECT_NEAR(half.r, (255 + kBackground.r) / 2, 2);
    EXPECT_NEAR(half.g, kBackground.g / 2, 2);

    fade->alpha = 0;
    target.DrawScene(scene.engine);
    // The samples run from the panel's lower edge at y 100 to the label's upper edge at 700, so
    // both the image and the text have to vanish. ASSERT stops at the first wrong pixel instead of
    // reporting thousands.
    for (float y = 100; y < 700; y += 7) {
        for (float x = 100; x < 500; x += 7) {
            ASSERT_EQ(target.Pixel({x, y}), kBackground) << x << ", " << y;
        }
    }
    // A group that ignores its parents shows again under a hidden one.
    auto inner = Panel(group, "Inner", {600, 100, 200, 200}, kGreen);
    // Inner is a child of the group whose alpha is still 0, so it can be full green only if that
    // alpha is not multiplied in.
    inner->AddComponent<ui::CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_EQ(DrawnAt({700, 200}), (Color32{0, 255, 0, 255}));
}

// Columns of the label's row holding ink (anything but the background), in tenths of its width.
std::vector<bool> InkByTenth(const OffscreenTarget& target, Rect area) {
    std::vector<bool> ink(10, false);
    // Samples every second pixel both ways. The upper bounds are excluded, which keeps the index
    // below 10: in an area 1000 wide, an x that is 998 from the left gives 9.98 and lands in tenth
    // 9. An empty area yields ten false entries.
    for (float x = area.xMin(); x < area.xMax(); x += 2) {
        for (float y = area.yMin(); y < area.yMax(); y += 2) {
            if (target.Pixel({x, y}) != kBackground)
                ink[static_cast<std::size_t>((x - area.xMin()) / area.width * 10)] = true;
        }
    }
    return ink;
}

TEST_F(OffscreenTargetTest, ALabelShowsOnlyItsVisibleCharactersFromTheStart) {
    auto canvas = scene.AddCanvas("Canvas");
    const Rect area{0, 600, 1000, 100};
    auto label = scene.AddElement(canvas, "Label", area, false)->AddComponent<ui::Text>();
    label->text = "MMMMMMMMMMMMMMMMMMMM";
    label->fontSize = 60;
    // Without wrapping the text stays on one row, so how far its ink reaches depends on how many
    // characters are shown.
    label->wrap = false;

    label->maxVisibleCharacters = 0;
    target.DrawScene(scene.engine);
    EXPECT_EQ(InkByTenth(target, area), std::vector<bool>(10, false)) << "nothing typed yet";

    // Three letters leave ink in tenth 0, x 0 to 100, but end before tenth 5, x 500 to 600. The
    // full twenty reach it.
    label->maxVisibleCharacters = 3;
    target.DrawScene(scene.engine);
    const auto typed = InkByTenth(target, area);
    EXPECT_TRUE(typed[0]);
    EXPECT_FALSE(typed[5]) << "the rest of the line is not drawn";

    // -1 lifts the limit, whereas 0 hides the whole text.
    label->maxVisibleCharacters = -1;
    target.DrawScene(scene.engine);
    EXPECT_TRUE(InkByTenth(target, area)[5]) << "the whole line";
}

TEST_F(OffscreenTargetTest, AScrollViewClipsItsContentToItsViewport) {
    auto canvas = scene.AddCanvas("Canvas");
    auto view = scene.AddElement(canvas, "View", {100, 100, 400, 400}, false);
    auto viewport = scene.AddElement(view, "Viewport", {0, 0, 400, 400}, false);
    // On screen the content runs from 100 - 200 = -100 to 1100 both ways, while the viewport
    // covers 100 to 500. The outside points probed below all lie on the content, so only the clip
    // can leave them in the background colour.
    auto content = Panel(viewport, "Content", {-200, -200, 1200, 1200}, kGreen);
    auto scroll = view->AddComponent<ui::ScrollRect>();
    scroll->viewport = viewport->GetComponent<ui::RectTransform>();
    scroll->content = content->GetComponent<ui::RectTransform>();
    // A nested canvas with its own sorting inside the content is masked as well.
    auto nested = Panel(content, "Nested", {0, 0, 1200, 1200}, kBlue);
    // The nested canvas sorts on its own, yet the mask must still reach it through the hierarchy.
    // Its blue tells it apart from the green content it covers.
    nested->AddComponent<ui::Canvas>()->overrideSorting = true;
    target.DrawScene(scene.engine);

    EXPECT_EQ(target.Pixel({300, 300}), (Color32{0, 0, 255, 255}));
    for (const Vector2 outside :
         {Vector2{50, 300}, Vector2{300, 50}, Vector2{550, 300}, Vector2{300, 550}, Vector2{900, 900}}) {
        EXPECT_EQ(target.Pixel(outside), kBackground) << outside.x << ", " << outside.y;
    }
    // {550, 300} was background a moment ago; only the scroll view's enabled state has changed
    // since.
    scroll->SetEnabled(false);
    EXPECT_EQ(DrawnAt({550, 300}), (Color32{0, 0, 255, 255})) << "no mask without an enabled scroll view";
}

// High has to win in each row and its panel is red, so one expected colour serves them all. The
// third row sets layer against order: UI with order 0 beats Default with order 50.
TEST_F(OffscreenTargetTest, LayersThenSortOrdersThenHierarchyDecideWhatIsOnTop) {
    struct Case {
        std::string lowLayer, highLayer;
        int lowOrder, highOrder;
        bool highCreatedFirst;
    };
    const std::vector<Case> cases = {
        {"Default", "Default", 0, 20, false},
        {"Default", "Default", 0, 20, true},
        {"Default", "UI", 50, 0, false},
        {"Default", "Default", 5, 5, false},  // a tie: the later canvas draws on top
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.highLayer + " " + std::to_string(row.highOrder));
        // A scene per row keeps the canvases of earlier rows out of the draw. The target is
        // shared, since a draw starts again from the background.
        ui::test::UiTestScene fresh;
        auto make = [&](const std::string& name, const std::string& layer, int order, Color color) {
            auto canvas = fresh.AddCanvas(name, order);
            canvas->GetComponent<ui::Canvas>()->sortingLayerName = layer;
            auto panel = fresh.AddElement(canvas, name + "Panel", {0, 0, 500, 500});
            panel->GetComponent<ui::Image>()->color = color;
        };
        // With orders 0 and 20 the result must not depend on which canvas was made first. With
        // equal orders it does, so there High has to be made last.
        if (row.highCreatedFirst) make("High", row.highLayer, row.highOrder, kRed);
        make("Low", row.lowLayer, row.lowOrder, kGreen);
        if (!row.highCreatedFirst) make("High", row.highLayer, row.highOrder, kRed);
        target.DrawScene(fresh.engine);
        EXPECT_EQ(target.Pixel({250, 250}), (Color32{255, 0, 0, 255}));
    }
}

TEST_F(OffscreenTargetTest, ASpriteWithoutAnImageDrawsItsPlaceholder) {
    auto canvas = scene.AddCanvas("Canvas");
    auto chair = scene.AddElement(canvas, "Chair", {100, 100, 300, 200});
    chair->GetComponent<ui::Image>()->sprite = "salon_chair";
    target.DrawScene(scene.engine);

    const Color32 fill = PlaceholderColor("salon_chair");
    EXPECT_EQ(PlaceholderColor("salon_chair"), fill) << "stable";
    EXPECT_NE(PlaceholderColor("salon_mirror"), fill);
    // The image spans x 100 to 400. Column 110 is inside the outline and left of the written name,
    // while 100.5 and 399.5 are the centres of the first and last columns, where the outline runs.
    EXPECT_EQ(target.Pixel({110, 200}), fill);
    EXPECT_EQ(target.Pixel({100.5f, 200}), PlaceholderInk(fill)) << "the outline";
    EXPECT_EQ(target.Pixel({399.5f, 200}), PlaceholderInk(fill));
    // The name is written in the middle in the outline's ink.
    int inked = 0;
    // Starting and ending 20 pixels inside the image keeps the outline out of the count, so the
    // ink found on the middle row belongs to the name.
    for (float x = 120; x < 380; x += 1) inked += target.Pixel({x, 200}) == PlaceholderInk(fill) ? 1 : 0;
    EXPECT_GT(inked, 5);
}

TEST_F(OffscreenTargetTest, TheWorldIsDrawnThroughTheCamerasNearestSpriteOnTopAndTheInterfaceOverIt) {
    auto cameraObject = scene.engine.world().CreateGameObject("Main Camera");
    auto camera = cameraObject->AddComponent<SceneCamera>();
    camera->camera.orthographic = true;
    camera->camera.orthographicSize = 5;                 // 10 world units over 2000 pixels
    cameraObject->transform().SetPosition({0, 0, -10});  // the camera object places the view
    // No sprite is set on the renderer, so it is drawn as a placeholder whose colour comes from
    // the object's name.
    auto place = [&](const std::string& name, Vector3 position) {
        auto object = scene.engine.world().CreateGameObject(name);
        object->transform().SetPosition(position);
        return object->AddComponent<rendering::SpriteRenderer>();
    };
    // At one unit wide, Far covers x 400 to 600 and Near, half a unit to the right, 500 to 700. So
    // 560 lies on both, 450 and 690 on one each and 300 on neither. From the camera at z -10, Near
    // is 11 away and Far 13.
    place("Far", {0, 0, 3});
    place("Near", {0.5f, 0, 1});
    target.DrawScene(scene.engine);

    // One world unit is 200 pixels; the screen's centre is the camera's axis.
    EXPECT_EQ(target.Pixel({450, 1000}), PlaceholderColor("Far"));
    EXPECT_EQ(target.Pixel({560, 1000}), PlaceholderColor("Near")) << "nearer the camera: on top";
    EXPECT_EQ(target.Pixel({690, 1000}), PlaceholderColor("Near"));
    EXPECT_EQ(target.Pixel({300, 1000}), kBackground);

    auto canvas = scene.AddCanvas("Overlay");
    Panel(canvas, "Panel", {0, 900, 1000, 200}, kBlue);
    EXPECT_EQ(DrawnAt({560, 1000}), (Color32{0, 0, 255, 255})) << "canvases draw over the world";
}

TEST_F(OffscreenTargetTest, APolygonFillsItsInsideWithinItsMaskOverWhatCameBefore) {
    // Corners are given in order round the outline, and pointCount grows as they are stored.
    // Without a clip argument the polygon is not masked.
    const auto polygon = [](std::vector<Vector2> points, Color color, std::optional<Rect> clip = {}) {
        DrawItem item;
        item.kind = DrawKind::Polygon;
        item.color = color;
        item.clip = clip;
        for (const Vector2 point : points) item.points[item.pointCount++] = point;
        return item;
    };
    // Keeps the default kind and comes first in the list, because later items are painted over
    // earlier ones.
    DrawItem under;
    under.rect = Rect(0, 0, 1000, 100);
    under.color = kBlue;
    const DrawList list = {
        under,
        // A triangle, pointing up.
        polygon({{100, 1000}, {500, 1000}, {300, 1400}}, kRed),
        // A square turned by 45 degrees, its right half masked away.
        polygon({{700, 800}, {800, 900}, {700, 1000}, {600, 900}}, kGreen, Rect(0, 0, 700, 2000)),
        // Half see-through, over the blue fill.
        polygon({{100, 50}, {900, 50}, {900, 150}, {100, 150}}, {1, 0, 0, 0.5f}),
        // Opaque again after the see-through one.
        polygon({{0, 1800}, {1000, 1800}, {1000, 1900}, {0, 1900}}, kRed),
    };
    target.Draw(list);

    EXPECT_EQ(target.Pixel({300, 1100}), (Color32{255, 0, 0, 255}));
    // At y 1390 the triangle is only 10 wide: its left edge is at 100 + 200 * 390 / 400 = 295 and
    // its right edge at 305. At y 1300 the left edge is at 250, so x 150 is outside the slope
    // though inside the bounding box.
    EXPECT_EQ(target.Pixel({300, 1390}), (Color32{255, 0, 0, 255})) << "near its top corner";
    EXPECT_EQ(target.Pixel({150, 1300}), kBackground) << "beside the slope";
    // A point is in the turned square when its x and y distances from the centre {700, 900} add up
    // to at most 100. That is 50 + 0 for both 650 and 750, the latter cut off by the clip at 700,
    // but 90 + 90 for {610, 810}.
    EXPECT_EQ(target.Pixel({650, 900}), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(target.Pixel({750, 900}), kBackground) << "masked";
    EXPECT_EQ(target.Pixel({610, 810}), kBackground) << "outside the turned square";
    // Red at alpha 0.5 over pure blue gives 127.5 in both channels. The blue fill ends at y 100,
    // so the same polygon lies over the background at y 125.
    const Color32 blended = target.Pixel({500, 75});
    EXPECT_NEAR(blended.r, 128, 2);
    EXPECT_NEAR(blended.b, 127, 2);
    EXPECT_NEAR(target.Pixel({500, 125}).r, (255 + kBackground.r) / 2, 2) << "over the background";
    // The blending used for the see-through polygon must not carry over to the opaque one after
    // it.
    EXPECT_EQ(target.Pixel({500, 1850}), (Color32{255, 0, 0, 255}));
}

TEST_F(OffscreenTargetTest, ASliderShowsItsValueAsTheWidthOfItsFill) {
    auto canvas = scene.AddCanvas("Canvas");
    auto bar = Panel(canvas, "Bar", {100, 100, 800, 100}, kRed);
    auto fill = Panel(bar, "Fill", {0, 0, 0, 0}, kGreen);
    auto fillRect = fill->GetComponent<ui::RectTransform>();
    // With its right anchor at 0 and no size of its own the fill starts without width, so the
    // green seen below comes from the slider's value.
    fillRect->anchorMax = {0, 1};
    fillRect->sizeDelta = {0, 0};
    auto slider = bar->AddComponent<ui::Slider>();
    slider->minValue = 10;
    slider->maxValue = 20;
    slider->fillRect = fillRect;
    struct Case {
        float value;
        float greenUntil;  // screen x
    };
    // The bar starts at x 100 and is 800 wide. 12.5 is a quarter of the way from 10 to 20, so
    // green ends at 100 + 200 = 300; 20 fills the bar up to 900; 5 is below the minimum and counts
    // as 10, which leaves no green.
    for (const Case row : {Case{12.5f, 300}, Case{20, 900}, Case{5, 100}}) {
        SCOPED_TRACE(row.value);
        slider->SetValue(row.value);
        target.DrawScene(scene.engine);
        // An empty fill has no green column to probe, and x 99 would be off the bar. Likewise a
        // full fill has no red one, and 901 would be off the bar.
        if (row.greenUntil > 100) {
            EXPECT_EQ(target.Pixel({row.greenUntil - 1, 150}), (Color32{0, 255, 0, 255}));
        }
        if (row.greenUntil < 900) {
            EXPECT_EQ(target.Pixel({row.greenUntil + 1, 150}), (Color32{255, 0, 0, 255}));
        }
    }
    // 15 is halfway, so the fill ends at 500 and 499 is its last column.
    slider->SetValueWithoutNotify(15);
    EXPECT_EQ(DrawnAt({499, 150}), (Color32{0, 255, 0, 255})) << "without notifying the fill still follows";
}

// A radially filled image shows the share of its disc clockwise from the top: the quarters it has reached
// in its colour, the others left as they were, nothing outside the disc.
TEST_F(OffscreenTargetTest, ARadialFillShowsItsShareOfTheDiscClockwiseFromTheTop) {
    auto canvas = scene.AddCanvas("Canvas");
    Panel(canvas, "Back", {0, 0, 1000, 1000}, kRed);
    auto ring = Panel(canvas, "Ring", {100, 100, 800, 800}, kGreen)->GetComponent<ui::Image>();
    ring->fillMethod = ui::FillMethod::Radial360;
    const Color32 green{0, 255, 0, 255};
    const Color32 red{255, 0, 0, 255};
    // The middle of each quarter, clockwise from the upper right, and a corner outside the disc.
    const std::vector<Vector2> quarters{{700, 700}, {700, 300}, {300, 300}, {300, 700}};
    // The disc has its centre at {500, 500} and a radius of 400. The corner is 370 away both ways,
    // about 523 from the centre: inside the image's square but outside the disc. The quarter
    // points are about 283 from the centre.
    const Vector2 corner{130, 870};
    struct Case {
        float fill;
        int quartersShown;
    };
    // A quarter's probe turns green once the sweep passes its middle, at 45, 135, 225 or 315
    // degrees. 0.3 sweeps 108 degrees and passes one, 0.8 sweeps 288 and passes three. An amount
    // of 2 looks like a full disc.
    for (const Case row : {Case{0, 0}, Case{0.3f, 1}, Case{0.5f, 2}, Case{0.8f, 3}, Case{1, 4}, Case{2, 4}}) {
        SCOPED_TRACE(row.fill);
        ring->fillAmount = row.fill;
        target.DrawScene(scene.engine);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(target.Pixel(quarters[static_cast<std::size_t>(i)]),
                      i < row.quartersShown ? green : red)
                << "quarter " << i;
        EXPECT_EQ(target.Pixel(corner), red) << "outside the disc";
    }
    ring->fillAmount = 0.3f;
    // 20 sideways and 380 up is about 3 degrees from the top. The right-hand point is passed at
    // once, the left-hand one only at about 357 degrees, far beyond the 108 swept here.
    EXPECT_EQ(DrawnAt({520, 880}), green) << "just right of the top: the fill starts there";
    EXPECT_EQ(DrawnAt({480, 880}), red) << "just left of the top: reached last";
}

// A camera-space canvas sorts among its camera's sprites by distance; overlays and later cameras draw over
// it, and without a live camera it is drawn as an overlay.
TEST_F(OffscreenTargetTest, ACameraCanvasIsDrawnWithItsCameraAtItsPlaneDistance) {
    // The cameras share one position, so they differ only in depth, which decides which draws
    // later, and in the size set afterwards.
    auto addCamera = [&](const std::string& name, float depth) {
        auto object = scene.engine.world().CreateGameObject(name);
        object->transform().SetPosition({0, 0, -10});
        auto camera = object->AddComponent<SceneCamera>();
        camera->camera.orthographic = true;
        camera->camera.orthographicSize = 5;
        camera->depth = depth;
        return camera;
    };
    auto place = [&](const std::string& name, Vector3 position) {
        auto object = scene.engine.world().CreateGameObject(name);
        object->transform().SetPosition(position);
        return object;
    };
    auto main = addCamera("Main", 0);
    place("Far", {-1, 0, 10})->AddComponent<rendering::SpriteRenderer>();  // 20 from the camera
    place("Near", {1, 0, -8})->AddComponent<rendering::SpriteRenderer>();  // 2 from the camera
    auto canvasObject = scene.AddCanvas("World UI");
    auto canvas = canvasObject->GetComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = main;
    // 5 lies between the sprites' distances of 2 and 20. Far is centred on x 300 and Near on x
    // 700, so each probe sets the canvas against one sprite.
    canvas->planeDistance = 5;
    Panel(canvasObject, "Panel", {0, 900, 1000, 200}, kBlue);
    target.DrawScene(scene.engine);
    EXPECT_EQ(target.Pixel({300, 1000}), (Color32{0, 0, 255, 255})) << "the canvas covers the farther sprite";
    EXPECT_EQ(target.Pixel({620, 1000}), PlaceholderColor("Near")) << "the nearer sprite covers the canvas";

    auto overlay = scene.AddCanvas("Overlay", -100);
    Panel(overlay, "Cover", {600, 950, 200, 100}, kRed);
    EXPECT_EQ(DrawnAt({620, 1000}), (Color32{255, 0, 0, 255})) << "an overlay, whatever its order, is on top";
    // Cover lies over {620, 1000}, which is probed again at the end, so it has to be hidden first.
    overlay->SetActive(false);

    auto later = addCamera("Later", 1);
    later->camera.orthographicSize = 50;  // sees the world small, away from the middle
    // Later fits 100 units into 2000 pixels, 20 per unit, so Top covers x 200 to 400. In Main's
    // view, at 200 per unit, it lies wholly off the left edge, so its colour at 350 can only come
    // from Later.
    place("Top", {-10, 0, 0})->AddComponent<rendering::SpriteRenderer>()->size = {10, 10};
    EXPECT_EQ(DrawnAt({350, 1000}), PlaceholderColor("Top")) << "a later camera draws over the canvas";
    later->SetEnabled(false);

    // The canvas still refers to Main, but Main's object is inactive and Later is disabled. Near
    // is no longer drawn, so the blue shows where it was.
    main->gameObject()->SetActive(false);
    EXPECT_EQ(DrawnAt({620, 1000}), (Color32{0, 0, 255, 255})) << "no live camera: drawn as an overlay";
}

}  // namespace
}  // namespace platform::window
