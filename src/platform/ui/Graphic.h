#pragma once

#include <memory>
#include <string>

#include "platform/objects/Component.h"
#include "platform/values/Color.h"

namespace platform::ui {

class Canvas;
class RectTransform;

// Something drawn on a canvas over its object's rectangle. With raycastTarget it catches the pointer
// (see GraphicRaycaster). Adds a RectTransform to its object when it wakes without one.
class Graphic : public Component {
  public:
    template <class V>
    void Describe(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }
    Color color = Color::White();
    bool raycastTarget = true;

    Ref<RectTransform> rectTransform() const;
    // The nearest canvas at or above it.
    Ref<Canvas> canvas() const;

  protected:
    void Awake() override;
};

}  // namespace platform::ui
