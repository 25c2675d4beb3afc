/*
 * Draws small scenes of mesh renderers off-screen and compares pixels with the colours that a
 * palette file, a material or a placeholder should give. The fixture holds an engine, one camera
 * and a target of the same size as the engine's screen; tests place shapes, draw, and look up the
 * pixel under a world point. Reading a pixel does not draw, so a change to the scene shows after
 * the next drawing. The later tests compare a long-lived target or draw list, which keeps shapes
 * between drawings, with a new one. Others ask SceneDrawList for its items directly, without
 * pixels.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/assets/Resources.h"
#include "platform/camera/SceneCamera.h"
#include "platform/engine/Engine.h"
#include "platform/fixtures/TempFolder.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/SpriteRenderer.h"
#include "platform/window/OffscreenTarget.h"
#include "platform/window/Placeholder.h"
#include "platform/window/SceneDrawList.h"

namespace platform::window {
namespace {

using rendering::MeshRenderer;
using rendering::MeshShape;

// Used for both the engine's screen and the targets; the two must agree for world points to land
// on the right pixels.
constexpr int kSize = 400;
// The channels are rounded to the nearest byte: 0.3 * 255 is 76.5 and becomes 77.
constexpr Color32 kFloor{204, 77, 102, 255};  // 0.8, 0.3, 0.4
constexpr Color32 kChair{0, 255, 0, 255};
constexpr Color32 kCabinet{0, 0, 255, 255};
constexpr Color32 kBarLit{255, 255, 0, 255};

// A 400 x 400 screen seen by one camera, with a palette of its own.
// Public: the zoom cases reach the camera through it.
class MeshDrawingTest : public ::testing::Test {
  public:
    // Puts the palette on disk and the root in place before anything is drawn, since the
    // materials' colours are looked up by drawing.
    MeshDrawingTest() {
        folder.Write("materials/Palette.json", R"({"materials": {
            "Floor": {"r": 0.8, "g": 0.3, "b": 0.4, "a": 1},
            "Chair": {"r": 0, "g": 1, "b": 0},
            "Cabinet": {"r": 0, "g": 0, "b": 1},
            "Bar": {"r": 1, "g": 1, "b": 0}}})");
        Resources::SetRoot(folder.Path());
        engine.screen().SetResolution(kSize, kSize);
        cameraObject = engine.world().CreateGameObject("Camera");
        camera = cameraObject->AddComponent<SceneCamera>();
        // The camera looks down at the origin at 45 degrees, so it sees the tops of boxes and
        // their faces towards -z.
        LookFrom({0, 10, -10}, {0, 0, 0});
    }
    // Puts the root back while the temporary folder still exists, as the members are destroyed
    // after this body.
    ~MeshDrawingTest() override { Resources::SetRoot(previous); }

    // The two points must differ, since the direction between them gives the rotation.
    void LookFrom(Vector3 eye, Vector3 at) {
        cameraObject->transform().SetPosition(eye);
        cameraObject->transform().SetRotation(Quaternion::LookRotation(at - eye));
    }

    // The material's name also names the object and picks the palette entry. The centre is an
    // offset from the object's position: a box 2 high with its centre at y 1 stands on the ground.
    Ref<MeshRenderer> Mesh(const std::string& material, MeshShape shape, Vector3 position, Vector3 size,
                           Vector3 center = {}) {
        auto object = engine.world().CreateGameObject(material);
        object->transform().SetPosition(position);
        auto renderer = object->AddComponent<MeshRenderer>(std::make_shared<rendering::Material>(material));
        renderer->shape = shape;
        renderer->size = size;
        renderer->center = center;
        return renderer;
    }

    // Projects without asking what covers the point, so a test must choose points that the camera
    // can see.
    Vector2 Seen(Vector3 world) const {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Draws the scene each time it is called. Tests that look at several points of one scene draw
    // once and read the target directly.
    Color32 DrawnAt(Vector3 world) {
        target.DrawScene(engine);
        return target.Pixel(Seen(world));
    }
    // The whole picture, row by row.
    std::vector<Color32> Picture() { return PictureOn(target); }
    // The scene drawn by a target that has drawn nothing before: nothing kept from earlier drawings.
    std::vector<Color32> FreshPicture() {
        OffscreenTarget fresh{kSize, kSize};
        return PictureOn(fresh);
    }
    // The target is passed in so that one with a history and a fresh one are read in exactly the
    // same way, which makes their vectors comparable element by element.
    std::vector<Color32> PictureOn(OffscreenTarget& on) {
        on.DrawScene(engine);
        std::vector<Color32> pixels;
        pixels.reserve(static_cast<std::size_t>(kSize) * kSize);
        for (int y = 0; y < kSize; ++y) {
            // The half added to each coordinate aims at the middle of the pixel and not at its
            // edge.
            for (int x = 0; x < kSize; ++x)
                pixels.push_back(on.Pixel({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
        }
        return pixels;
    }
    // Pixels of the colour over the whole picture.
    int Count(Color32 color) const {
        // Reads the picture as last drawn and does not draw, so DrawScene must come first. Just
        // exact matches count: shaded faces and blended edges are left out.
        int found = 0;
        for (int y = 0; y < kSize; ++y) {
            for (int x = 0; x < kSize; ++x) {
                found += target.Pixel({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}) == color;
            }
        }
        return found;
    }

    // Declared first, so it holds the old root before the constructor changes it.
    std::filesystem::path previous = Resources::Root();
    platform::testing::TempFolder folder{"salon-meshes"};
    // Declared before the references and the target, so it is destroyed after them.
    Engine engine;
    Ref<GameObject> cameraObject;
    Ref<SceneCamera> camera;
    OffscreenTarget target{kSize, kSize};
};

// Each plane is centred on (1, 0, 1) and 2 wide, so it covers x from 0 to 2: 1.9 is still on it,
// 2.2 is beyond its edge and -1 is well outside.
TEST_F(MeshDrawingTest, APlaneIsFilledWithItsMaterialsColourWhereTheCameraSeesIt) {
    struct Case {
        std::string material;
        Color32 expected;
    };
    const std::vector<Case> cases = {
        {"Floor", kFloor}, {"Set_At_Run_Time", PlaceholderColor("Set_At_Run_Time")},  // not in the palette
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.material);
        auto plane = Mesh(row.material, MeshShape::Plane, {1, 0, 1}, {2, 0, 2});
        EXPECT_EQ(DrawnAt({1, 0, 1}), row.expected);
        EXPECT_EQ(DrawnAt({1.9f, 0, 1.9f}), row.expected);
        EXPECT_EQ(DrawnAt({2.2f, 0, 1}), kBackground) << "beyond its edge";
        EXPECT_EQ(DrawnAt({-1, 0, 1}), kBackground);
        engine.world().Destroy(*plane->gameObject());
        // The step after the destroy clears the plane away before the next row draws at the same
        // place.
        engine.Step(0.016f);
    }
}

// A colour given to the material at run time (as the demos colour their cube and walkers) stands in for the
// palette's; all three channels are needed.
TEST_F(MeshDrawingTest, AColourSetOnTheMaterialStandsInForItsPaletteColour) {
    auto plane = Mesh("Floor", MeshShape::Plane, {1, 0, 1}, {2, 0, 2});
    const auto& material = plane->sharedMaterial();
    material->SetFloat("_ColorR", 0.0f);
    material->SetFloat("_ColorG", 1.0f);
    // Two of the three channels are not enough to replace the colour, so the palette's floor
    // stays.
    EXPECT_EQ(DrawnAt({1, 0, 1}), kFloor) << "blue is missing";
    material->SetFloat("_ColorB", 0.0f);
    // The three values make pure green, which happens to be the colour the chair constant holds;
    // the material is still "Floor".
    EXPECT_EQ(DrawnAt({1, 0, 1}), kChair);
}

TEST_F(MeshDrawingTest, ABoxShowsItsLitTopAndANearerBoxCoversAFartherOne) {
    // Both orders of creation must give the same picture, which shows that distance and not age
    // decides what covers what.
    for (const bool nearerMadeFirst : {false, true}) {
        SCOPED_TRACE(nearerMadeFirst);
        std::vector<Ref<MeshRenderer>> made;
        // Boxes standing on the ground (their centre half their height up); the camera looks from -z.
        const auto far = [&] {
            // This box covers x and z from -1 to 1 and y from 0 to 2.
            made.push_back(Mesh("Chair", MeshShape::Box, {0, 0, 0}, {2, 2, 2}, {0, 1, 0}));
        };
        const auto near = [&] {
            // This one covers x from 0 to 1, y from 0 to 3 and z from -2 to -1, so it stands in
            // front of the right half of the other.
            made.push_back(Mesh("Cabinet", MeshShape::Box, {0.5f, 0, -1.5f}, {1, 3, 1}, {0, 1.5f, 0}));
        };
        if (nearerMadeFirst) near();
        far();
        if (!nearerMadeFirst) near();
        // The floor's middle lies nearer the camera than the boxes: it is under them all the same.
        made.push_back(Mesh("Floor", MeshShape::Plane, {0, 0, -5}, {20, 0, 20}));
        // From the camera at (0, 10, -10) the floor's middle is about 11.2 away and the boxes'
        // centres 13.5 and 12.0. Sorting by distance alone would paint the floor over both.
        target.DrawScene(engine);
        EXPECT_EQ(target.Pixel(Seen({-3, 0, -3})), kFloor);

        // This point on the farther top has a negative x, where the nearer box does not reach.
        EXPECT_EQ(target.Pixel(Seen({-0.5f, 2, 0.5f})), kChair) << "the top, in the palette's colour";
        // Lies on the face at z -1, again to the left of the nearer box.
        const Color32 front = target.Pixel(Seen({-0.7f, 1, -1}));
        EXPECT_NE(front, kBackground) << "the face turned to the camera";
        EXPECT_LT(front.g, kChair.g) << "shaded darker than the top";
        EXPECT_GT(front.g, 0);
        // The nearer box's front hides the farther box's front and top where they overlap.
        const Color32 cover = target.Pixel(Seen({0.5f, 2.5f, -2}));
        EXPECT_GT(cover.b, 0);
        EXPECT_EQ(cover.g, 0);
        EXPECT_EQ(target.Pixel(Seen({0.5f, 3, -1.5f})), kCabinet) << "its own top";
        for (auto& renderer : made) engine.world().Destroy(*renderer->gameObject());
        engine.Step(0.016f);
    }
}

TEST_F(MeshDrawingTest, AFigureMovesWithItsObjectBetweenDraws) {
    // The object stands at the feet: the centre offset of 1 is half the height of 2.
    auto figure = Mesh("Chair", MeshShape::Figure, {-2, 0, 0}, {0.6f, 2, 0}, {0, 1, 0});
    target.DrawScene(engine);
    // Kept as a screen point, so the very same pixel can be read after the figure has moved away.
    const Vector2 bodyLeft = Seen({-2, 0.6f, 0});
    EXPECT_EQ(target.Pixel(bodyLeft), kChair);
    // The head sits on top of the body in a lighter tone.
    const Color32 head = target.Pixel(Seen(Vector3{-2, 1, 0} + camera->View().up() * 0.75f));
    EXPECT_NE(head, kChair);
    EXPECT_NE(head, kBackground);
    // The chair's colour has neither red nor blue, so any of either means a tone mixed towards
    // white.
    EXPECT_GT(head.r + head.b, kChair.r + kChair.b);

    figure->gameObject()->transform().SetPosition({2, 0, 0});
    target.DrawScene(engine);
    EXPECT_EQ(target.Pixel(bodyLeft), kBackground) << "gone from where it was";
    EXPECT_EQ(target.Pixel(Seen({2, 0.6f, 0})), kChair);
    figure->gameObject()->SetActive(false);
    // DrawnAt draws again, so the change made on the line before is in the picture.
    EXPECT_EQ(DrawnAt({2, 0.6f, 0}), kBackground) << "hidden with its object";
}

// Renderers under parents of their own, in turn under other parents, at other depths and in another order
// than their trees: each is drawn where its whole chain of parents puts it.
TEST_F(MeshDrawingTest, EachRendererIsPlacedByItsOwnChainOfParents) {
    // The offset is local, so an object's world place depends on its whole chain; an empty parent
    // makes a root.
    const auto node = [this](const char* name, const Ref<GameObject>& parent, Vector3 local) {
        auto object = engine.world().CreateGameObject(name, parent);
        object->transform().SetLocalPosition(local);
        return object;
    };
    const auto left = node("Left", {}, {-3, 0, 1});
    // A quarter turn about y lays the children's x offsets along the world's z axis, so ignoring
    // the rotation would put their boxes elsewhere.
    left->transform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    const auto right = node("Right", {}, {2.5f, 0, -1});
    // The scale also stretches offsets below it: RightPiece at local z 1.5 lies 2.25 from its
    // parent, at world z 1.25.
    right->transform().SetLocalScale({1.5f, 1.5f, 1.5f});
    const auto leftNear = node("LeftNear", left, {1, 0, 0});
    const auto leftFar = node("LeftFar", left, {-1.5f, 0, 0});
    const auto rightPiece = node("RightPiece", right, {0, 0, 1.5f});
    struct Placed {
        const char* material;
        Ref<GameObject> parent;
        Vector3 local;
    };
    // Made in this order, so that neighbours in the list share some parents, all or none.
    const std::vector<Placed> boxes = {
        {"Chair", leftNear, {0, 0, 0}},       {"Cabinet", rightPiece, {0.5f, 0, 0}},
        {"Chair", leftFar, {0, 0, 0}},        {"Cabinet", {}, {0, 0, -3}},
        {"Chair", leftNear, {0, 0, 1.2f}},    {"Cabinet", right, {-1, 0, 0}},
        {"Chair", rightPiece, {-0.8f, 0, 0}},
    };
    std::vector<Ref<GameObject>> made;
    for (const Placed& box : boxes) {
        auto object = node(box.material, box.parent, box.local);
        auto renderer =
            object->AddComponent<MeshRenderer>(std::make_shared<rendering::Material>(box.material));
        renderer->shape = MeshShape::Box;
        renderer->size = {0.6f, 0.6f, 0.6f};
        made.push_back(object);
    }
    target.DrawScene(engine);
    for (std::size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(i);
        // Half of the 0.6 box height above its centre. Under the scaled parent the top is at 0.45,
        // so the point lies inside the box, but the camera's line to it still enters through the
        // top face.
        const Vector3 top = made[i]->transform().position() + Vector3{0, 0.3f, 0};
        // The name is compared as a string, because comparing two character pointers would compare
        // addresses.
        EXPECT_EQ(target.Pixel(Seen(top)), std::string(boxes[i].material) == "Chair" ? kChair : kCabinet);
    }
}

// The list keeps its renderers from drawing to drawing: those made, destroyed, moved under another object,
// built as a copy of a detached template or switched off in between are drawn as they now are.
TEST_F(MeshDrawingTest, RenderersThatComeAndGoBetweenDrawsAreDrawnAsTheyNowAre) {
    // Centred at y 0.5 and 1 high, so its top, the point read below, is at y 1.
    auto first = Mesh("Chair", MeshShape::Box, {-2, 0.5f, 0}, {1, 1, 1});
    EXPECT_EQ(DrawnAt({-2, 1, 0}), kChair);
    auto later = Mesh("Cabinet", MeshShape::Box, {2, 0.5f, 0}, {1, 1, 1});
    EXPECT_EQ(DrawnAt({2, 1, 0}), kCabinet) << "made after the first drawing";

    engine.world().Destroy(*first->gameObject());
    engine.Step(0.016f);
    EXPECT_EQ(DrawnAt({-2, 1, 0}), kBackground) << "destroyed";
    // Repeated so that a new renderer has many chances to land at an address the list has seen
    // before; one mistaken for its destroyed predecessor would be missing or wrongly drawn.
    for (int i = 0; i < 20; ++i) {
        // New renderers may take the memory of the destroyed one.
        auto again = Mesh("Chair", MeshShape::Box, {-2, 0.5f, 0}, {1, 1, 1});
        ASSERT_EQ(DrawnAt({-2, 1, 0}), kChair) << i;
        engine.world().Destroy(*again->gameObject());
        engine.Step(0.016f);
    }

    auto holder = engine.world().CreateGameObject("Holder");
    holder->transform().SetPosition({0, 0, 0});
    // True keeps the world place, so the box stays at x 2 and then follows the holder by -4 to x
    // -2.
    later->gameObject()->SetParent(holder, true);
    holder->transform().SetPosition({-4, 0, 0});
    EXPECT_EQ(DrawnAt({-2, 1, 0}), kCabinet) << "moved with its new parent";
    later->SetEnabled(false);
    EXPECT_EQ(DrawnAt({-2, 1, 0}), kBackground) << "switched off";
    // Switched on again at x -2, away from the point at x 2 that the template and its copy are
    // checked at.
    later->SetEnabled(true);

    // A detached template and its copy: only the live copy is drawn.
    auto pattern = GameObject::CreateDetached("Pattern");
    auto patternRenderer =
        pattern->AddComponent<MeshRenderer>(std::make_shared<rendering::Material>("Chair"));
    patternRenderer->shape = MeshShape::Box;
    patternRenderer->size = {1, 1, 1};
    pattern->transform().SetPosition({2, 0.5f, 0});
    // The template has a shape, a size and a place on screen; being outside the world is what
    // keeps it from being drawn.
    EXPECT_EQ(DrawnAt({2, 1, 0}), kBackground);
    engine.world().Instantiate(*pattern);
    EXPECT_EQ(DrawnAt({2, 1, 0}), kChair) << "the copy";
}

// Counts pixels in the exact lit colour and reads one point near each end for the fills unset,
// 0.25 and 0.75.
TEST_F(MeshDrawingTest, ABarLightsAShareOfItselfFromTheLeftByItsFill) {
    auto bar = Mesh("Bar", MeshShape::Bar, {0, 1, 0}, {4, 0.8f, 0});
    target.DrawScene(engine);
    const int full = Count(kBarLit);
    EXPECT_GT(full, 100) << "full without a fill set";
    // The bar is 4 wide, so its ends are 2 from the middle and both points at 1.4 lie on it. A
    // fill of 0.25 lights it from -2 to -1: the left point is lit, the right one is not.
    const Vector2 leftEnd = Seen(Vector3{0, 1, 0} - camera->View().right() * 1.4f);
    const Vector2 rightEnd = Seen(Vector3{0, 1, 0} + camera->View().right() * 1.4f);
    EXPECT_EQ(target.Pixel(leftEnd), kBarLit);
    EXPECT_EQ(target.Pixel(rightEnd), kBarLit);

    // The fill is set on the material obtained from OwnMaterial, whose result is asked for again
    // below for the next value.
    bar->OwnMaterial()->SetFloat("_Fill", 0.25f);
    target.DrawScene(engine);
    const int quarter = Count(kBarLit);
    EXPECT_EQ(target.Pixel(leftEnd), kBarLit) << "lit from the left";
    const Color32 unlit = target.Pixel(rightEnd);
    EXPECT_NE(unlit, kBarLit);
    EXPECT_NE(unlit, kBackground) << "the frame still shows";

    bar->OwnMaterial()->SetFloat("_Fill", 0.75f);
    target.DrawScene(engine);
    const int threeQuarters = Count(kBarLit);
    // 0.75 against 0.25 should light three times the pixels; the slack of 0.25 allows for whole
    // pixels at the edges.
    EXPECT_NEAR(static_cast<double>(threeQuarters) / quarter, 3.0, 0.25);
    EXPECT_LT(threeQuarters, full);
}

TEST_F(MeshDrawingTest, ZoomingInMakesThePlaneLargerOnScreen) {
    struct Case {
        std::string name;
        bool orthographic;
        // A plain function pointer cannot carry a capture, so each case is handed the test and
        // reaches the camera through it.
        void (*zoom)(MeshDrawingTest&);
    };
    const std::vector<Case> cases = {
        {"a narrower field of view", false, [](MeshDrawingTest& t) { t.camera->camera.fieldOfView = 30; }},
        {"a nearer camera", false,
         [](MeshDrawingTest& t) {
             t.LookFrom({0, 6, -6}, {0, 0, 0});
         }},
        {"a smaller orthographic size", true,
         [](MeshDrawingTest& t) { t.camera->camera.orthographicSize = 3; }},
    };
    Mesh("Floor", MeshShape::Plane, {0, 0, 0}, {3, 0, 3});
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        LookFrom({0, 10, -10}, {0, 0, 0});
        // A new Camera puts back its default field of view and the rest, so no row starts with the
        // zoom of the one before.
        camera->camera = Camera();
        camera->camera.orthographic = row.orthographic;
        camera->camera.orthographicSize = 6;
        target.DrawScene(engine);
        const int before = Count(kFloor);
        row.zoom(*this);
        target.DrawScene(engine);
        // Counted after drawing again; without that the old picture would be counted twice.
        const int after = Count(kFloor);
        EXPECT_GT(before, 200);
        // At least half as many pixels again. Halving the orthographic size from 6 to 3 doubles
        // both sides and so gives about four times the area.
        EXPECT_GT(after, before * 3 / 2);
    }
}

// Asks the draw list directly, so even an item that would paint no pixel counts as a failure.
TEST_F(MeshDrawingTest, NothingIsDrawnForAnEmptyHiddenOrBehindTheCameraRenderer) {
    struct Case {
        std::string name;
        MeshShape shape;
        Vector3 position;
        Vector3 size;
        bool disabled = false;
    };
    // The camera at (0, 10, -10) looks towards the origin, which puts (0, 12, -12) about 2.8
    // behind it on the same line.
    const std::vector<Case> cases = {
        {"a zero box", MeshShape::Box, {}, {0, 0, 0}},
        {"a plane without depth", MeshShape::Plane, {}, {2, 0, 0}},
        {"a figure without width", MeshShape::Figure, {}, {0, 2, 0}},
        {"a bar without height", MeshShape::Bar, {}, {2, 0, 0}},
        {"a box behind", MeshShape::Box, {0, 12, -12}, {1, 1, 1}},
        {"a plane behind", MeshShape::Plane, {0, 12, -12}, {1, 0, 1}},
        {"a figure behind", MeshShape::Figure, {0, 12, -12}, {1, 2, 0}},
        {"a bar behind", MeshShape::Bar, {0, 12, -12}, {1, 1, 0}},
        {"a box off the screen", MeshShape::Box, {40, 0, 0}, {1, 1, 1}},
        {"a disabled renderer", MeshShape::Box, {}, {1, 1, 1}, true},
    };
    // One list serves every row, so something kept from an earlier renderer would show up as an
    // item in a later row.
    SceneDrawList scene;
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        auto renderer = Mesh("Chair", row.shape, row.position, row.size);
        if (row.disabled) renderer->SetEnabled(false);
        EXPECT_TRUE(scene.Build(engine).empty());
        engine.world().Destroy(*renderer->gameObject());
        engine.Step(0.016f);
    }
    // A floor running under and behind the camera is cut at the near plane, the rest still drawn.
    Mesh("Floor", MeshShape::Plane, {0, 0, 0}, {40, 0, 60});
    // The floor is 60 deep and reaches from z -30 to 30, so it passes below the camera at z -10
    // and on behind it.
    EXPECT_EQ(DrawnAt({0, 0, -6}), kFloor);
    EXPECT_EQ(DrawnAt({0, 0, 5}), kFloor);
    // Nine tenths of 400 * 400 is 144,000 pixels: the cut must leave the visible part of the floor
    // whole.
    EXPECT_GT(Count(kFloor), kSize * kSize * 9 / 10);
}

// The camera draws only the objects of the layers its culling mask shows: hiding a layer takes away exactly
// the pixels of the objects on it (the same picture as with them switched off), whatever shape draws them.
TEST_F(MeshDrawingTest, ALayerTheCameraHidesIsLeftOutOfThePicture) {
    constexpr int kGameplay = 8;
    constexpr int kCutscene = 9;
    auto floor = Mesh("Floor", MeshShape::Plane, {0, 0, 0}, {6, 0, 6});
    auto box = Mesh("Cabinet", MeshShape::Box, {-1, 0.5f, 0}, {1, 1, 1});
    auto figure = Mesh("Chair", MeshShape::Figure, {1.5f, 1, -1}, {0.6f, 2, 0});
    auto signObject = engine.world().CreateGameObject("Sign");
    signObject->transform().SetPosition({0, 2, 1});
    auto sign = signObject->AddComponent<rendering::SpriteRenderer>();
    sign->color = {1, 1, 0, 1};
    struct Case {
        // Plain pointers are enough, as the world keeps these objects for the whole test.
        const char* name;
        std::vector<GameObject*> onGameplay;  // the rest stays on the default layer
    };
    const std::vector<Case> cases = {
        {"a box", {box->gameObject().Get()}},
        {"a figure and the floor under it", {figure->gameObject().Get(), floor->gameObject().Get()}},
        {"a sprite", {signObject.Get()}},
    };
    // The picture with every object on layer 0 is what the later ones are measured against.
    const auto everything = Picture();
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        for (auto* object : row.onGameplay) object->SetLayer(kGameplay);
        // No object has this layer, so hiding it must change nothing; it stays hidden while the
        // next layer is tried.
        camera->HideLayer(kCutscene);
        EXPECT_EQ(Picture(), everything) << "no object is on the hidden layer";
        camera->HideLayer(kGameplay);
        const auto hidden = Picture();
        EXPECT_NE(hidden, everything);
        camera->ShowLayer(kGameplay);
        EXPECT_EQ(Picture(), everything) << "shown again";
        // The layer is visible again at this point, so the objects are missing from this picture
        // just because they are inactive.
        for (auto* object : row.onGameplay) object->SetActive(false);
        EXPECT_EQ(hidden, Picture()) << "as if those objects were off";
        for (auto* object : row.onGameplay) {
            object->SetActive(true);
            object->SetLayer(0);
        }
        // All 32 bits set shows every layer, which also undoes the layer hidden at the start of
        // the row.
        camera->cullingMask = 0xFFFFFFFFu;
    }
    camera->cullingMask = 0;
    SceneDrawList list;
    EXPECT_TRUE(list.Build(engine).empty()) << "a camera showing no layer draws nothing";
}

// A renderer leaving the screen keeps its items while any part of them is on it: moved out by half-pixel
// steps past each edge, its last items before the list empties reach at most a few pixels in.
TEST_F(MeshDrawingTest, ARendererLeavingTheScreenIsDrawnUntilItsLastPixels) {
    struct Case {
        const char* name;
        MeshShape shape;
        Vector3 size;
    };
    const std::vector<Case> cases = {{"a box", MeshShape::Box, {1, 1, 1}},
                                     {"a plane", MeshShape::Plane, {1, 0, 1}},
                                     {"a figure", MeshShape::Figure, {0.6f, 2, 0}},
                                     {"a bar", MeshShape::Bar, {1, 0.4f, 0}}};
    // The directions are taken from the camera's view, so each way runs straight along one axis of
    // the screen.
    const Camera view = camera->View();
    const struct {
        const char* name;
        Vector3 way;
        bool across;  // along the screen's x
        bool rising;  // towards greater screen coordinates
    } ways[] = {{"right", view.right(), true, true},
                {"left", view.right() * -1.0f, true, false},
                {"up", view.up(), false, true},
                {"down", view.up() * -1.0f, false, false}};
    SceneDrawList list;
    for (const auto& row : cases) {
        auto renderer = Mesh("Chair", row.shape, {0, 0, 0}, row.size);
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(row.name) + " going " + way.name);
            // Negative until items have been listed once; a shape missing from the first step
            // would therefore fail the first check below.
            float lastReach = -1;  // how far the last items reached onto the screen, in pixels
            bool left = false;
            // The limit keeps a shape that is wrongly listed for ever from hanging the test: 2000
            // steps of 0.02 carry it almost 40 units away.
            for (int step = 0; step < 2000 && !left; ++step) {
                renderer->gameObject()->transform().SetPosition(way.way * (0.02f * static_cast<float>(step)));
                const auto& items = list.Build(engine);
                // The list is empty for the first time, so lastReach still tells how far in the
                // shape was one step earlier. Three pixels or more would mean it vanished while
                // still visible.
                if (items.empty()) {
                    EXPECT_GE(lastReach, 0) << "drawn at the centre";
                    EXPECT_LT(lastReach, 3) << "left out while " << lastReach << " pixels still showed";
                    left = true;
                    continue;
                }
                lastReach = 0;
                for (const auto& item : items) {
                    for (int i = 0; i < item.pointCount; ++i) {
                        const float at = way.across ? item.points[static_cast<std::size_t>(i)].x
                                                    : item.points[static_cast<std::size_t>(i)].y;
                        // Distance from the edge being crossed: going right, a point at 398.5
                        // reaches 1.5 pixels in, and going left a point at 1.5 does the same. It
                        // is capped at the screen's size.
                        const float reach = std::min<float>(kSize, way.rising ? kSize - at : at);
                        // The point reaching farthest in decides, over all items of the shape.
                        lastReach = std::max(lastReach, reach);
                    }
                }
            }
            EXPECT_TRUE(left);
        }
        engine.world().Destroy(*renderer->gameObject());
        engine.Step(0.016f);
    }
}

// Standing boxes and planes keep their shapes from drawing to drawing: whatever they are drawn from that
// changes in between shows in the next picture as a list built afresh draws it.
TEST_F(MeshDrawingTest, AStandingShapeIsDrawnAnewOnceAnythingItIsDrawnFromChanges) {
    const auto pictureOf = [this](OffscreenTarget& drawing) {
        drawing.DrawScene(engine);
        std::vector<Color32> pixels;
        // Every second pixel in both directions gives 40,000 samples, a quarter of the picture, to
        // compare for each case.
        for (int y = 0; y < kSize; y += 2) {
            for (int x = 0; x < kSize; x += 2)
                pixels.push_back(drawing.Pixel({static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}));
        }
        return pixels;
    };
    // Goes by the first picture's length, so both must be sampled the same way, as pictureOf does.
    const auto differing = [](const std::vector<Color32>& a, const std::vector<Color32>& b) {
        std::size_t count = 0;
        for (std::size_t i = 0; i < a.size(); ++i) count += a[i] != b[i];
        return count;
    };
    struct Scene {
        Ref<GameObject> shelf;
        Ref<GameObject> other;
        Ref<MeshRenderer> box;
    };
    struct Case {
        const char* change;
        std::function<void(Scene&)> apply;
    };
    const std::vector<Case> cases = {
        {"the box moves",
         [](Scene& s) {
             s.box->transform()->SetLocalPosition({0.5f, 0, 0.5f});
         }},
        {"its parent turns",
         [](Scene& s) { s.shelf->transform().SetLocalRotation(Quaternion::Euler(0, 40, 0)); }},
        {"its parent grows",
         [](Scene& s) {
             s.shelf->transform().SetLocalScale({1.5f, 1, 1});
         }},
        {"it moves under another parent, keeping its local place",
         [](Scene& s) { s.box->gameObject()->SetParent(s.other, false); }},
        {"its material is given a colour",
         [](Scene& s) {
             const auto& material = s.box->sharedMaterial();
             material->SetFloat("_ColorR", 1.0f);
             material->SetFloat("_ColorG", 0.0f);
             material->SetFloat("_ColorB", 0.0f);
         }},
        {"it is given another material",
         [](Scene& s) { s.box->SetSharedMaterial(std::make_shared<rendering::Material>("Chair")); }},
        {"its size changes",
         [](Scene& s) {
             s.box->size = {1, 3, 1};
         }},
        {"its centre changes",
         [](Scene& s) {
             s.box->center = {1, 0, 0};
         }},
        {"it becomes a plane", [](Scene& s) { s.box->shape = MeshShape::Plane; }},
        {"the camera moves",
         [this](Scene&) {
             LookFrom({3, 8, -9}, {0, 0, 0});
         }},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.change);
        Scene scene;
        scene.shelf = engine.world().CreateGameObject("Shelf");
        scene.shelf->transform().SetLocalPosition({-1, 0, 0});
        scene.other = engine.world().CreateGameObject("Other");
        scene.other->transform().SetLocalPosition({2, 0, 1});
        scene.box = Mesh("Cabinet", MeshShape::Box, {0, 0, 0}, {2, 1, 1});
        // False keeps the local place, so the box moves with the shelf to x -1.
        scene.box->gameObject()->SetParent(scene.shelf, false);
        const auto before = pictureOf(target);
        // Drawing the unchanged scene again lets the target settle on its kept shapes before the
        // change is applied.
        EXPECT_EQ(differing(pictureOf(target), before), 0u) << "the same scene twice";
        row.apply(scene);
        const auto after = pictureOf(target);
        OffscreenTarget fresh{kSize, kSize};
        // The new target has nothing kept, so a difference here means the old one drew from stale
        // data.
        EXPECT_EQ(differing(after, pictureOf(fresh)), 0u);
        // Guards the case itself: a change that does not alter the picture would prove nothing
        // about redrawing.
        EXPECT_GT(differing(after, before), 0u);
        // The box goes with its parent. Both parents are destroyed, because one of the cases has
        // moved it under the other.
        engine.world().Destroy(*scene.shelf);
        engine.world().Destroy(*scene.other);
        engine.Step(0.016f);
        // Needed after the row that moves the camera, since the camera is shared by every case.
        LookFrom({0, 10, -10}, {0, 0, 0});
    }
}

// Covers both sides of the same rule: writing equal values must leave the picture as it is, and a
// real move right after such a write must still be noticed.
TEST_F(MeshDrawingTest, AShapeWhoseTransformsAreWrittenTheirOwnValuesStandsUntilItMoves) {
    auto shelf = engine.world().CreateGameObject("Shelf");
    shelf->transform().SetLocalPosition({-1, 0, 0});
    auto box = Mesh("Cabinet", MeshShape::Box, {0, 0, 0}, {2, 1, 1});
    box->gameObject()->SetParent(shelf, false);
    // What an animation holding still does every frame.
    const auto rewrite = [&] {
        // Writes back the value just read, so the setter runs although nothing changes.
        shelf->transform().SetLocalPosition(shelf->transform().localPosition());
        box->transform()->SetLocalRotation(box->transform()->localRotation());
    };
    const auto standing = Picture();
    for (int i = 0; i < 3; ++i) {
        rewrite();
        EXPECT_EQ(Picture(), standing) << "drawing " << i;
    }
    for (const Vector3 at : {Vector3{1, 0, 0}, Vector3{-1, 0, 0}}) {
        SCOPED_TRACE(at.x);
        rewrite();
        // Comes right after a rewrite, so a change must not be taken for one more write of the
        // same value.
        shelf->transform().SetLocalPosition(at);
        const auto moved = Picture();
        // Compared with a target without a past, so a shape left at its old place would show.
        EXPECT_EQ(moved, FreshPicture());
        rewrite();
        EXPECT_EQ(Picture(), moved) << "standing again";
    }
    // The last move was to (-1, 0, 0), the shelf's first place, so the very first picture must
    // come back.
    EXPECT_EQ(Picture(), standing) << "back where it stood";
}

// A shape that moved at the last drawing is placed again without its chain being looked up: it is kept
// once it stands, and drawn anew by whatever changes next.
TEST_F(MeshDrawingTest, AMovingShapeIsDrawnAsItNowIsFromOneDrawingToTheNext) {
    auto shelf = engine.world().CreateGameObject("Shelf");
    auto other = engine.world().CreateGameObject("Other");
    other->transform().SetLocalPosition({2, 0, 1});
    auto box = Mesh("Cabinet", MeshShape::Box, {0, 0, 0}, {2, 1, 1});
    box->gameObject()->SetParent(shelf, false);
    // The steps build on each other and nothing is reset between them, so their order is part of
    // the test.
    struct Step {
        const char* change;
        std::function<void()> apply;
    };
    const std::vector<Step> steps = {
        {"it moves",
         [&] {
             shelf->transform().SetLocalPosition({-1, 0, 0});
         }},
        {"it moves again",
         [&] {
             shelf->transform().SetLocalPosition({-1.5f, 0, 0});
         }},
        {"its size changes as it moves",
         [&] {
             // The move and the new size fall in the same drawing: placing the shape again must
             // not reuse its old size.
             shelf->transform().SetLocalPosition({-1, 0, 0.5f});
             box->size = {1, 2, 1};
         }},
        {"it stands", [] {}},
        {"it stands still", [] {}},
        {"its parent turns", [&] { shelf->transform().SetLocalRotation(Quaternion::Euler(0, 30, 0)); }},
        {"it moves under another parent, keeping its local place",
         [&] { box->gameObject()->SetParent(other, false); }},
        {"it stands under it", [] {}},
        {"its material is given a colour",
         [&] {
             const auto& material = box->sharedMaterial();
             material->SetFloat("_ColorR", 1.0f);
             material->SetFloat("_ColorG", 0.0f);
             material->SetFloat("_ColorB", 0.0f);
         }},
        {"it turns", [&] { box->transform()->SetLocalRotation(Quaternion::Euler(0, 50, 0)); }},
        {"it becomes a plane as its parent moves",
         [&] {
             // Again two changes at once, this time to the place and to the kind of shape.
             other->transform().SetLocalPosition({1, 0, 1});
             box->shape = MeshShape::Plane;
         }},
        {"it stands as a plane", [] {}},
        {"it is hidden", [&] { box->gameObject()->SetActive(false); }},
        {"it shows again where it stood", [&] { box->gameObject()->SetActive(true); }},
    };
    // A first drawing gives the target something to keep, so the first step already tests a change
    // and not a first sight.
    Picture();
    for (const auto& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        // The long-lived target has seen every step so far, the fresh one just the present scene;
        // both must show the same.
        EXPECT_EQ(Picture(), FreshPicture());
    }
}

// A crowd's meshes placed by several threads make the list one thread makes, drawing after drawing, as
// groups move, a member hides or turns and a material is given a colour.
TEST_F(MeshDrawingTest, ACrowdIsListedBySeveralThreadsAsByOne) {
    const MeshShape shapes[] = {MeshShape::Box, MeshShape::Figure, MeshShape::Plane, MeshShape::Bar};
    const char* materials[] = {"Floor", "Chair", "Cabinet", "Bar"};
    std::vector<Ref<GameObject>> groups;
    for (int g = 0; g < 12; ++g) {
        groups.push_back(engine.world().CreateGameObject("Group"));
        groups.back()->transform().SetLocalPosition({g * 0.5f - 3, 0, g * 0.3f - 2});
    }
    std::vector<Ref<MeshRenderer>> crowd;
    // The count goes 300 past kSharedMeshesFrom, so the crowd stays above that limit when a member
    // is hidden. Places form rows of 40: member 85 is column 5 of row 2, at x -3 and z -3.6.
    for (std::size_t i = 0; i < SceneDrawList::kSharedMeshesFrom + 300; ++i) {
        const Vector3 at{static_cast<float>(i % 40) * 0.2f - 4, 0, static_cast<float>(i / 40) * 0.2f - 4};
        // Shape and material go by the same index, so each shape comes in one material throughout
        // the crowd.
        crowd.push_back(Mesh(materials[i % 4], shapes[i % 4], at, {0.3f, 0.6f, 0.3f}));
        // Neighbours in the crowd belong to different groups, so moving one group changes members
        // scattered over the whole list.
        crowd.back()->gameObject()->SetParent(groups[i % groups.size()], true);
    }
    // The first two steps change nothing, which gives the lists a standing scene to draw twice
    // before things begin to move.
    const std::vector<std::function<void()>> steps = {
        [] {},
        [] {},
        [&] {
            groups[3]->transform().SetLocalPosition({1, 0, 1});
        },
        [&] {
            crowd[10]->gameObject()->SetActive(false);
            crowd[500]->transform()->SetLocalRotation(Quaternion::Euler(0, 40, 0));
        },
        [&] {
            const auto& material = crowd[8]->sharedMaterial();
            material->SetFloat("_ColorR", 1.0f);
            material->SetFloat("_ColorG", 0.5f);
            material->SetFloat("_ColorB", 0.0f);
        },
    };
    // Both lists live through all the steps, so what each keeps from one drawing to the next is
    // compared as well.
    SceneDrawList one(1);
    SceneDrawList several(4);
    for (std::size_t step = 0; step < steps.size(); ++step) {
        SCOPED_TRACE("drawing " + std::to_string(step));
        // Applied before either list is built, so both describe the same scene.
        steps[step]();
        const DrawList& expected = one.Build(engine);
        const DrawList& listed = several.Build(engine);
        EXPECT_GT(expected.size(), SceneDrawList::kSharedMeshesFrom);
        // Stops the test on a difference, because the loop reads both lists with the same index.
        ASSERT_EQ(listed.size(), expected.size());
        for (std::size_t i = 0; i < listed.size(); ++i) {
            const DrawItem& a = listed[i];
            const DrawItem& b = expected[i];
            // Items are compared in order, since the order decides what is painted over what. Of
            // the points, just the first pointCount are compared.
            ASSERT_TRUE(a.kind == b.kind && a.color == b.color && a.rect == b.rect &&
                        a.pointCount == b.pointCount &&
                        std::equal(a.points.begin(), a.points.begin() + a.pointCount, b.points.begin()))
                << "item " << i;
        }
    }
}

}  // namespace
}  // namespace platform::window
