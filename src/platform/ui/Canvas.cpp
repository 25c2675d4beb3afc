/*
 * Answers questions about scale, sorting and camera by walking up the chain of canvases above this
 * one. Scale and camera come from the topmost canvas, while sorting comes from the nearest canvas
 * that overrides it. Nothing is cached, so an answer follows the tree as it stands at the call.
 */
#include "platform/ui/Canvas.h"

#include "platform/engine/Screen.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/World.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

// The search starts at the parent object; starting at the owner would find this canvas itself and
// Root would never end.
Ref<Canvas> Canvas::parentCanvas() const {
    const auto owner = gameObject();
    const auto up = owner ? owner->parent() : Ref<GameObject>();
    return up ? up->GetComponentInParent<Canvas>(true) : Ref<Canvas>();
}

bool Canvas::isRootCanvas() const { return !parentCanvas(); }

const Canvas& Canvas::Root() const {
    const auto up = parentCanvas().Get();
    return up ? up->Root() : *this;
}

Ref<Canvas> Canvas::rootCanvas() const { return RefTo<Canvas>(const_cast<Canvas&>(Root())); }

// With a root at order 0 and a child overriding with 5, a grandchild that does not override gets
// 5.
const Canvas& Canvas::SortingSource() const {
    if (overrideSorting) return *this;
    const auto up = parentCanvas().Get();
    return up ? up->SortingSource() : *this;
}

int Canvas::effectiveSortingOrder() const { return SortingSource().sortingOrder; }

std::string Canvas::effectiveSortingLayerName() const { return SortingSource().sortingLayerName; }

void Canvas::Awake() {
    const auto owner = gameObject();
    if (owner && !owner->GetComponent<RectTransform>()) owner->AddComponent<RectTransform>();
}

float Canvas::scaleFactorOnScreen() const {
    const Canvas& root = Root();
    float factor = root.scaleFactor;
    const auto scaler = root.GetComponent<CanvasScaler>();
    const World* world = root.GetWorld();
    const Screen* screen = world ? world->screen() : nullptr;
    if (scaler && scaler->enabled() && screen) factor = scaler->ScaleFactorFor(screen->width, screen->height);
    // A zero or negative factor becomes 1, so callers can divide by the result.
    return factor > 0 ? factor : 1;
}

SceneCamera* Canvas::drawingCamera() const {
    const Canvas& root = Root();
    if (root.renderMode != RenderMode::ScreenSpaceCamera) return nullptr;
    auto* camera = root.worldCamera.Get();
    const auto owner = camera ? camera->gameObject().Get() : nullptr;
    return owner && owner->activeInHierarchy() && camera->enabled() ? camera : nullptr;
}

}  // namespace platform::ui
