#pragma once

#include "platform/objects/Component.h"

namespace platform::ui {

// Base of the controls: reacts only while interactable, enabled, active and allowed by the canvas
// groups above it.
class Selectable : public Component {
  public:
    template <class V>
    void Describe(V& v) {
        v("interactable", interactable);
    }
    bool interactable = true;

    bool IsInteractable() const;
};

}  // namespace platform::ui
