/*
 * Draws small sprite sheets into a temporary assets root, shows them on a canvas and checks single
 * pixels of the off-screen result. The fixture writes the PNG and JSON files first, then each test
 * adds images that name a sprite, draws the scene and samples the target. One test follows how a
 * sprite name leads to a picture, an atlas region or a placeholder; the other how sliced and
 * simple images stretch. The assets root is state shared by the whole process, so the fixture
 * swaps it in and puts the former one back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ScreenPixels.h"
#include "platform/assets/Resources.h"
#include "platform/fixtures/TempFolder.h"
#include "platform/log/LogCapture.h"
#include "platform/ui/UiTestScene.h"
#include "platform/window/OffscreenTarget.h"
#include "platform/window/Placeholder.h"

namespace platform::window {
namespace {

using screenpixels::kWhite;
// Every channel is 0 or 255, so the way through float colours and back loses nothing and the tests
// can compare exactly, without a tolerance.
constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kGreen{0, 255, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kYellow{255, 255, 0, 255};

Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1}; }

DrawItem FillOf(Rect rect, Color32 color) {
    DrawItem item;
    item.rect = rect;
    item.color = ToColor(color);
    return item;
}

// An assets root of its own with sprite pictures and atlases, drawn on the interface test scene.
class SpriteSheetsTest : public ::testing::Test {
  protected:
    SpriteSheetsTest() {
        std::filesystem::create_directories(root / "sprites");
        // Must precede the drawing below, so that sprites are looked up in the temporary folder.
        Resources::SetRoot(root);
        // The atlas picture, 40 x 30. "panel" is its left 30 x 30: red corners (the top-left one white),
        // green sides, a blue middle, borders of 10. "gem" is the yellow 10 x 10 at its top right.
        DrawList atlas{FillOf({0, 0, 30, 30}, kGreen),   FillOf({10, 10, 10, 10}, kBlue),
                       FillOf({0, 0, 10, 10}, kRed),     FillOf({20, 0, 10, 10}, kRed),
                       FillOf({20, 20, 10, 10}, kRed),   FillOf({0, 20, 10, 10}, kWhite),
                       FillOf({30, 20, 10, 10}, kYellow)};
        // Later fills cover earlier ones, so the green square goes first and stays visible only
        // along the sides.
        WritePicture("sprites/ui.png", 40, 30, atlas);
        // Atlas rectangles count y from the top, while the fills above count it from the bottom:
        // "gem" has y 0 here but was painted at y 20 of 30. "wide" runs from x 30 to 50, past the
        // 40-pixel picture.
        WriteText("sprites/ui.json", R"({"spriteAtlas": {"texture": "sprites/ui.png", "sprites": [
            {"name": "panel", "rect": {"x": 0, "y": 0, "width": 30, "height": 30},
             "border": {"left": 10, "bottom": 10, "right": 10, "top": 10}},
            {"name": "gem", "rect": {"x": 30, "y": 0, "width": 10, "height": 10}},
            {"name": "wide", "rect": {"x": 30, "y": 0, "width": 20, "height": 10}}, "named_only"]}})");
        WriteText("sprites/lost.json", R"({"spriteAtlas": {"sprites": [{"name": "lost", "rect":
            {"x": 0, "y": 0, "width": 5, "height": 5}}]}})");
        WritePicture("sprites/badge.png", 8, 8, {FillOf({0, 0, 8, 8}, kBlue)});
    }
    ~SpriteSheetsTest() override { Resources::SetRoot(previous); }

    // The assertion sits in a void helper because a fatal one cannot be used in a constructor; on
    // failure it leaves only this helper.
    void WritePicture(const std::string& path, int width, int height, const DrawList& list) {
        OffscreenTarget picture(width, height);
        picture.Draw(list);
        ASSERT_TRUE(picture.SavePng((root / path).c_str()));
    }
    void WriteText(const std::string& path, const std::string& text) { std::ofstream(root / path) << text; }

    Ref<GameObject> Image(const Ref<GameObject>& parent, const std::string& sprite, Rect placement,
                          ui::ImageType type = ui::ImageType::Simple) {
        auto object = scene.AddElement(parent, sprite, placement);
        auto image = object->GetComponent<ui::Image>();
        image->sprite = sprite;
        image->type = type;
        return object;
    }

  public:
    // Initialised before the constructor body changes the root, so it holds the value the
    // destructor restores.
    std::filesystem::path previous = Resources::Root();
    // Declared before `root`, which takes its path from it.
    platform::testing::TempFolder folder{"salon-sprites"};
    std::filesystem::path root = folder.Path();
    ui::test::UiTestScene scene;
    OffscreenTarget target{1000, 2000};
};

TEST_F(SpriteSheetsTest, SpritesComeFromTheirOwnPictureOrAnAtlasRegion) {
    LogCapture log;
    auto canvas = scene.AddCanvas("Canvas");
    Image(canvas, "gem", {100, 100, 200, 200});
    Image(canvas, "badge", {400, 100, 100, 100});
    Image(canvas, "named_only", {600, 100, 100, 100});
    Image(canvas, "lost", {800, 100, 100, 100});
    Image(canvas, "wide", {100, 400, 200, 100});
    target.DrawScene(scene.engine);

    EXPECT_EQ(target.Pixel({200, 200}), kYellow) << "the region, not the whole atlas picture";
    // Near the bottom-left corner, where the whole atlas picture would show the panel's red.
    EXPECT_EQ(target.Pixel({105, 105}), kYellow);
    EXPECT_EQ(target.Pixel({450, 150}), kBlue) << "a picture of its own";
    // An atlas entry without a region or an atlas without a picture has nothing to draw: placeholders.
    EXPECT_EQ(target.Pixel({650, 150}), PlaceholderColor("named_only"));
    EXPECT_EQ(target.Pixel({850, 150}), PlaceholderColor("lost"));
    EXPECT_TRUE(log.Contains("#Window# The atlas lost.json names no texture for lost"));
    // A region reaching past the picture: the part inside it, stretched over the rectangle.
    EXPECT_TRUE(log.Contains(
        "#Window# The sprite wide lies outside its picture sprites/ui.png: using what of it is inside"));
    EXPECT_EQ(target.Pixel({150, 450}), kYellow);
    // Only 10 of the region's 20 columns exist; unstretched they would end at x 200, so yellow at
    // 295 proves the stretching.
    EXPECT_EQ(target.Pixel({295, 450}), kYellow);
}

TEST_F(SpriteSheetsTest, ASlicedImageKeepsItsBorderAndStretchesItsMiddle) {
    auto canvas = scene.AddCanvas("Canvas");
    Image(canvas, "panel", {400, 100, 300, 200}, ui::ImageType::Sliced);
    // Two borders of 10 need 20 pixels but the image has 10, so each shrinks to 5: x 107 already
    // falls in the right one.
    Image(canvas, "panel", {100, 600, 10, 100}, ui::ImageType::Sliced);  // narrower than both borders
    // Ten times as wide as its sprite, so the white corner spans x 400 to 500 and still covers
    // 480.
    Image(canvas, "panel", {400, 600, 300, 200});                        // simple: stretched whole
    target.DrawScene(scene.engine);

    struct Case {
        Vector2 at;
        Color32 color;
        const char* part;
    };
    const Case cases[] = {
        {{402, 298}, kWhite, "the picture's top-left corner at the top left"},
        {{409, 291}, kWhite, "corners keep 10 pixels"},
        {{405, 285}, kGreen, "the left side below it"},
        {{405, 105}, kRed, "bottom-left corner"},
        {{695, 295}, kRed, "top-right corner"},
        {{550, 105}, kGreen, "bottom side, stretched"},
        {{550, 200}, kBlue, "the middle"},
        {{405, 200}, kGreen, "left side"},
        {{102, 602}, kRed, "a narrow image's borders shrink alike"},
        {{107, 650}, kGreen, ""},
        {{420, 780}, kWhite, "a simple image scales its corners with it"},
        {{480, 780}, kWhite, ""},
    };
    for (const auto& row : cases) EXPECT_EQ(target.Pixel(row.at), row.color) << row.part;

    // The border is in canvas units: a canvas drawn twice as large doubles it.
    canvas->GetComponent<ui::Canvas>()->scaleFactor = 2;
    // Runs before the next image is added, so that one alone stays active.
    for (const auto& child : canvas->children()) child->SetActive(false);
    // At scale 2 this covers 400 to 700 by 100 to 300 in pixels, with borders of 20: x 415 is
    // still in the corner, 425 is past it.
    Image(canvas, "panel", {200, 50, 150, 100}, ui::ImageType::Sliced);
    target.DrawScene(scene.engine);
    EXPECT_EQ(target.Pixel({415, 115}), kRed);
    EXPECT_EQ(target.Pixel({425, 115}), kGreen);
    EXPECT_EQ(target.Pixel({550, 200}), kBlue);
}

}  // namespace
}  // namespace platform::window
