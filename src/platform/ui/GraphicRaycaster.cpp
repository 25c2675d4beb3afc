/*
 * Collects the graphics under a pointer by walking the object tree down from the raycaster's own
 * object. Raycast first checks that canvas, screen and component are usable and works out whether
 * the groups above let hits through. Walk::Visit then passes the current canvas and that flag down
 * by value, so siblings cannot affect one another, while the depth counter and result list are
 * shared by the whole walk.
 */
#include "platform/ui/GraphicRaycaster.h"

#include "platform/engine/Screen.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

struct GraphicRaycaster::Walk {
    const GraphicRaycaster& raycaster;
    const Screen& screen;
    Vector2 point;
    std::vector<RaycastResult>& results;
    int depth = 0;

    // One pass over the object's components for what the walk needs, then its graphics; no lists are made.
    void Visit(const GameObject& object, const Canvas* canvas, bool blocks) {
        if (!object.activeSelf()) return;
        // The raycaster's own object is exempt from the test below, or the walk would end at its
        // root.
        const bool own = raycaster.gameObject().Get() == &object;
        bool otherRaycaster = false;
        const Canvas* here = nullptr;
        object.ForEachComponent([&](Component& component) {
            if (!here) here = dynamic_cast<const Canvas*>(&component);
            if (!own && dynamic_cast<const GraphicRaycaster*>(&component)) otherRaycaster = true;
        });
        if (otherRaycaster) return;
        if (here) {
            if (!own && !here->enabled()) return;
            // The canvas-group walk of a graphic ends at a canvas that sorts on its own.
            if (here->overrideSorting) blocks = true;
            canvas = here;
        }
        // Groups get a pass of their own before the graphics, so the order of components on the
        // object does not matter.
        object.ForEachComponent([&](Component& component) {
            const auto* group = dynamic_cast<const CanvasGroup*>(&component);
            if (!group || !group->enabled()) return;
            // A group that ignores its parents replaces the inherited flag, while any other can
            // only narrow it: inherited false with blocksRaycasts true stays false.
            blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
        });
        object.ForEachComponent([&](Component& component) {
            const auto* graphic = dynamic_cast<const Graphic*>(&component);
            if (!graphic || !graphic->isActiveAndEnabled()) return;
            // Counted before the target and blocking tests, so a graphic that catches nothing
            // still takes a number: if it comes first, the next one gets depth 1.
            const int drawn = depth++;
            if (!graphic->raycastTarget || !blocks) return;
            const auto rect = graphic->rectTransform();
            if (!rect || !rect->ContainsScreenPoint(point)) return;
            RaycastResult hit;
            hit.gameObject = RefTo<GameObject>(const_cast<GameObject&>(object));
            hit.overlay = canvas->drawingCamera() == nullptr;
            hit.sortingLayer = screen.SortingLayerValue(canvas->effectiveSortingLayerName());
            hit.sortingOrder = canvas->effectiveSortingOrder();
            hit.depth = drawn;
            hit.screenPosition = point;
            results.push_back(hit);
        });
        // Children come after the object's own graphics, so they get higher depths than their
        // parent's.
        object.ForEachChild([&](const GameObject& child) { Visit(child, canvas, blocks); });
    }
};

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const {
    const auto canvas = GetComponent<Canvas>();
    const auto owner = gameObject().Get();
    const World* world = GetWorld();
    const Screen* screen = world ? world->screen() : nullptr;
    if (!canvas || !owner || !screen || !isActiveAndEnabled() || !canvas->enabled()) return;
    // Groups above the canvas's own object count too, unless the canvas sorts on its own.
    bool blocks = true;
    if (const auto up = owner->parent(); up && !canvas->overrideSorting)
        blocks = CanvasGroup::AllowsRaycasts(*up);
    Walk walk{*this, *screen, eventData.position, results};
    walk.Visit(*owner, canvas.Get(), blocks);
}

}  // namespace platform::ui
