// Where the draw list puts an interface's images: each at its element's own screen rectangle, however the
// elements nest.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/SceneDrawList.h"

namespace platform::window {
namespace {

TEST(SceneDrawListCanvasTest, ImagesFollowTheirElementsRectanglesThroughNestingAndChanges) {
    Engine engine;
    engine.screen().SetResolution(400, 200);
    auto root = engine.world().CreateGameObject("UI");
    root->AddComponent<ui::RectTransform>();
    root->AddComponent<ui::Canvas>();
    // A panel stretched over the canvas, less a margin, pinned at its upper-left corner.
    auto panel = engine.world().CreateGameObject("Panel", root);
    auto panelRect = panel->AddComponent<ui::RectTransform>();
    panelRect->anchorMin = {0, 0};
    panelRect->anchorMax = {1, 1};
    panelRect->pivot = {0, 1};
    panelRect->sizeDelta = {-40, -20};
    // An object without a rectangle between the panel and its icon: the icon is laid out in the panel.
    auto group = engine.world().CreateGameObject("Group", panel);
    auto icon = engine.world().CreateGameObject("Icon", group);
    auto iconRect = icon->AddComponent<ui::RectTransform>();
    iconRect->anchorMin = {1, 0};
    iconRect->anchorMax = {1, 0};
    iconRect->pivot = {1, 0};
    iconRect->anchoredPosition = {-10, 5};
    iconRect->sizeDelta = {30, 20};
    // A canvas of its own sorting inside the panel: a batch of its own, laid out in the panel all the same.
    auto badge = engine.world().CreateGameObject("Badge", panel);
    auto badgeRect = badge->AddComponent<ui::RectTransform>();
    badgeRect->anchoredPosition = {15, -15};
    badgeRect->sizeDelta = {12, 12};
    badge->AddComponent<ui::Canvas>()->overrideSorting = true;

    const std::vector<std::pair<Ref<GameObject>, Color>> images = {
        {panel, {1, 0, 0, 1}}, {icon, {0, 1, 0, 1}}, {badge, {0, 0, 1, 1}}};
    for (const auto& [object, color] : images) object->AddComponent<ui::Image>()->color = color;

    SceneDrawList list;
    const auto check = [&](const char* when) {
        SCOPED_TRACE(when);
        std::map<float, Rect> drawn;  // by the image's red, green and blue
        for (const auto& item : list.Build(engine))
            drawn[item.color.r + 2 * item.color.g + 4 * item.color.b] = item.rect;
        ASSERT_EQ(drawn.size(), images.size());
        for (const auto& [object, color] : images) {
            SCOPED_TRACE(object->name());
            const Rect expected = object->GetComponent<ui::RectTransform>()->worldRect();
            const Rect& got = drawn[color.r + 2 * color.g + 4 * color.b];
            EXPECT_EQ(got.min(), expected.min());
            EXPECT_EQ(got.max(), expected.max());
        }
    };
    check("as made");
    panelRect->sizeDelta = {-100, -60};
    panel->transform().SetLocalScale({1.5f, 0.5f, 1});
    check("the panel shrunk and scaled");
    group->AddComponent<ui::RectTransform>()->sizeDelta = {50, 40};
    check("the group given a rectangle of its own");
    engine.screen().SetResolution(300, 300);
    check("another screen");
}

}  // namespace
}  // namespace platform::window
