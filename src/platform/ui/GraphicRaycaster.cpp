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

    void Visit(GameObject* object, Ref<Canvas> canvas, bool blocks) {
        if (!object->activeSelf()) return;
        const bool own = raycaster.gameObject().Get() == object;
        if (!own && object->GetComponent<GraphicRaycaster>()) return;
        if (const auto here = object->GetComponent<Canvas>()) {
            if (!own && !here->enabled()) return;
            // The canvas-group walk of a graphic ends at a canvas that sorts on its own.
            if (here->overrideSorting) blocks = true;
            canvas = here;
        }
        for (const auto& group : object->GetComponents<CanvasGroup>()) {
            if (!group->enabled()) continue;
            blocks = group->ignoreParentGroups ? group->blocksRaycasts : blocks && group->blocksRaycasts;
        }
        for (const auto& graphic : object->GetComponents<Graphic>()) {
            if (!graphic->isActiveAndEnabled()) continue;
            const int drawn = depth++;
            if (!graphic->raycastTarget || !blocks) continue;
            const auto rect = graphic->rectTransform();
            if (!rect || !rect->ContainsScreenPoint(point)) continue;
            RaycastResult hit;
            hit.gameObject = object;
            hit.overlay = canvas->drawingCamera() == nullptr;
            hit.sortingLayer = screen.SortingLayerValue(canvas->effectiveSortingLayerName());
            hit.sortingOrder = canvas->effectiveSortingOrder();
            hit.depth = drawn;
            hit.screenPosition = point;
            results.push_back(hit);
        }
        for (const auto& child : object->children()) {
            if (const auto next = child.Get()) Visit(next, canvas, blocks);
        }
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
    walk.Visit(owner, canvas, blocks);
}

}  // namespace platform::ui
