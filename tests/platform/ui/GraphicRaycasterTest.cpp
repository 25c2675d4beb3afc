/*
 * Checks which object a pointer hits first when the event system raycasts a screen point. Each
 * test builds canvases and elements in the fixture's scene, and TopAt reduces the sorted hits to
 * the name of the front one. Sorting, groups, cameras and active flags are changed between two
 * TopAt calls with no engine step, so a raycast must work from the state at the time of the call.
 * Panels overlap on purpose: the name that comes back tells which rule decided.
 */
#include <gtest/gtest.h>

#include "platform/camera/SceneCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/UiTestScene.h"

namespace platform::ui {
namespace {

class GraphicRaycasterTest : public ::testing::Test {
  protected:
    // Reads only the first hit, so the tests pin the order RaycastAll leaves in the list, not its
    // length. An empty string means nothing was hit.
    std::string TopAt(Vector2 point) {
        PointerEventData data;
        data.position = point;
        std::vector<RaycastResult> hits;
        scene.eventSystem->RaycastAll(data, hits);
        return hits.empty() ? "" : hits.front().object()->name();
    }

    test::UiTestScene scene;
    // The middle of the 1000 x 1000 panels, which fill the lower half of the 1000 x 2000 screen.
    Vector2 centre{500, 500};
};

TEST_F(GraphicRaycasterTest, TheHighestSortedCanvasIsHitWhateverTheCreationOrder) {
    auto high = scene.AddCanvas("High", 101);
    scene.AddElement(high, "HighPanel", {0, 0, 1000, 1000});
    // Low is created last, so a hit order that followed creation would give LowPanel here.
    auto low = scene.AddCanvas("Low", 100);
    scene.AddElement(low, "LowPanel", {0, 0, 1000, 1000});
    EXPECT_EQ(TopAt(centre), "HighPanel");

    // A later sorting layer wins over any order.
    high->GetComponent<Canvas>()->sortingLayerName = "Default";
    // High still has order 101 against 100; only the layer can put LowPanel first.
    low->GetComponent<Canvas>()->sortingLayerName = "UI";
    EXPECT_EQ(TopAt(centre), "LowPanel");

    // A nested canvas sorts with its parent unless it overrides.
    auto nested = scene.AddElement(low, "Nested", {0, 0, 1000, 1000}, false);
    auto nestedCanvas = nested->AddComponent<Canvas>();
    nestedCanvas->overrideSorting = true;
    nestedCanvas->sortingLayerName = "Default";
    // Order 500 beats Low's 100 only within the same layer: in Default it loses to UI, and once
    // moved to UI it wins.
    nestedCanvas->sortingOrder = 500;
    scene.AddElement(nested, "NestedPanel", {0, 0, 1000, 1000});
    EXPECT_EQ(TopAt(centre), "LowPanel");
    nestedCanvas->sortingLayerName = "UI";
    EXPECT_EQ(TopAt(centre), "NestedPanel");
}

// Drawn under every overlay, a canvas with a live camera is hit under them too, whatever its sorting.
TEST_F(GraphicRaycasterTest, OverlaysAreHitBeforeCanvasesDrawnWithACamera) {
    auto camera = scene.engine.world().CreateGameObject("Camera")->AddComponent<SceneCamera>();
    auto world = scene.AddCanvas("World", 500);
    world->GetComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceCamera;
    world->GetComponent<Canvas>()->worldCamera = camera;
    scene.AddElement(world, "WorldPanel", {0, 0, 1000, 1000});
    // Order 0 against World's 500: sorting by order alone would give WorldPanel.
    auto overlay = scene.AddCanvas("Overlay", 0);
    scene.AddElement(overlay, "OverlayPanel", {0, 0, 1000, 1000});
    EXPECT_EQ(TopAt(centre), "OverlayPanel");
    camera->SetEnabled(false);  // drawn as an overlay again: its order counts
    EXPECT_EQ(TopAt(centre), "WorldPanel");
}

TEST_F(GraphicRaycasterTest, WithinACanvasTheLaterDrawnElementIsOnTop) {
    auto canvas = scene.AddCanvas("Canvas");
    auto back = scene.AddElement(canvas, "Back", {0, 0, 1000, 1000});
    scene.AddElement(back, "BackChild", {0, 0, 200, 200});
    scene.AddElement(canvas, "Front", {300, 300, 400, 400});
    // Front spans 300 to 700 on both axes, so it covers the centre but neither (100, 100) nor
    // (900, 900). The last point is on the screen but above Back's top edge at 1000.
    EXPECT_EQ(TopAt(centre), "Front");
    EXPECT_EQ(TopAt({100, 100}), "BackChild");
    EXPECT_EQ(TopAt({900, 900}), "Back");
    EXPECT_EQ(TopAt({900, 1900}), "");
}

TEST_F(GraphicRaycasterTest, BlockedInactiveAndNonTargetGraphicsLetThePointerThrough) {
    auto under = scene.AddCanvas("Under", 0);
    scene.AddElement(under, "Floor", {0, 0, 1000, 1000});
    auto over = scene.AddCanvas("Over", 10);
    auto panel = scene.AddElement(over, "Panel", {0, 0, 1000, 1000});
    auto group = panel->AddComponent<CanvasGroup>();
    auto button = scene.AddElement(panel, "Button", {400, 400, 200, 200});
    EXPECT_EQ(TopAt(centre), "Button");

    // Each row applies one change and undoes it after the check, so every row starts from the
    // state where Button is on top. The lambdas capture by reference and must not outlive this
    // test's locals.
    struct Row {
        const char* what;
        std::function<void()> apply;
        std::function<void()> undo;
        const char* expected;
    };
    // Floor is expected where the whole Over canvas drops out, Panel where only the button does
    // and the pointer falls to its parent.
    const Row rows[] = {
        {"group not blocking", [&] { group->blocksRaycasts = false; }, [&] { group->blocksRaycasts = true; },
         "Floor"},
        {"disabled group",
         [&] {
             // The flag alone would give Floor, as in the row above; a disabled group's flag is
             // ignored.
             group->blocksRaycasts = false;
             group->SetEnabled(false);
         },
         [&] {
             group->blocksRaycasts = true;
             group->SetEnabled(true);
         },
         "Button"},
        {"inactive object", [&] { button->SetActive(false); }, [&] { button->SetActive(true); }, "Panel"},
        {"not a raycast target", [&] { button->GetComponent<Image>()->raycastTarget = false; },
         [&] { button->GetComponent<Image>()->raycastTarget = true; }, "Panel"},
        {"disabled raycaster", [&] { over->GetComponent<GraphicRaycaster>()->SetEnabled(false); },
         [&] { over->GetComponent<GraphicRaycaster>()->SetEnabled(true); }, "Floor"},
    };
    for (const auto& row : rows) {
        row.apply();
        EXPECT_EQ(TopAt(centre), row.expected) << row.what;
        row.undo();
    }

    // A child group that ignores its parents catches the pointer again under a non-blocking group.
    group->blocksRaycasts = false;
    button->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
    EXPECT_EQ(TopAt(centre), "Button");
    // Only Panel lies here, and it is still under the non-blocking group, so the pointer goes
    // through to the lower canvas.
    EXPECT_EQ(TopAt({100, 100}), "Floor");
}

}  // namespace
}  // namespace platform::ui
