/*
 * Looks up the rectangle and canvas afresh at each call instead of caching them, and gives the
 * object a rectangle on waking if it has none.
 */
#include "platform/ui/Graphic.h"

#include "platform/objects/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform::ui {

Ref<RectTransform> Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

Ref<Canvas> Graphic::canvas() const { return GetComponentInParent<Canvas>(true); }

void Graphic::Awake() {
    const auto owner = gameObject();
    if (owner && !owner->GetComponent<RectTransform>()) owner->AddComponent<RectTransform>();
}

}  // namespace platform::ui
