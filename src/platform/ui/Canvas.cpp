#include "platform/ui/Canvas.h"

#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

std::shared_ptr<Canvas> Canvas::parentCanvas() const {
    const auto owner = gameObject();
    const auto up = owner ? owner->parent() : nullptr;
    return up ? up->GetComponentInParent<Canvas>(true) : nullptr;
}

bool Canvas::isRootCanvas() const { return parentCanvas() == nullptr; }

std::shared_ptr<Canvas> Canvas::rootCanvas() const {
    auto current = std::static_pointer_cast<const Canvas>(shared_from_this());
    while (auto up = current->parentCanvas()) current = up;
    return std::const_pointer_cast<Canvas>(current);
}

const Canvas& Canvas::SortingSource() const {
    if (overrideSorting) return *this;
    const auto up = parentCanvas();
    return up ? up->SortingSource() : *this;
}

int Canvas::effectiveSortingOrder() const { return SortingSource().sortingOrder; }

std::string Canvas::effectiveSortingLayerName() const { return SortingSource().sortingLayerName; }

void Canvas::Awake() {
    const auto owner = gameObject();
    if (owner && !owner->GetComponent<RectTransform>()) owner->AddComponent<RectTransform>();
}

float Canvas::scaleFactorOnScreen() const {
    const auto root = rootCanvas();
    float factor = root->scaleFactor;
    const auto scaler = root->GetComponent<CanvasScaler>();
    const Engine* engine = root->GetEngine();
    if (scaler && scaler->enabled() && engine)
        factor = scaler->ScaleFactorFor(engine->screen().width, engine->screen().height);
    return factor > 0 ? factor : 1;
}

}  // namespace platform::ui
