#pragma once

#include <memory>

#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/values/Vector.h"

namespace platform::ui {

// One interface element under a screen point, with the draw order that ranks it.
struct RaycastResult {
    Ref<GameObject> gameObject;
    bool overlay = true;   // on an overlay canvas: above every canvas drawn with a camera
    int sortingLayer = 0;  // draw position of the sorting layer
    int sortingOrder = 0;
    int depth = 0;  // draw position within its raycaster, later above earlier
    Vector2 screenPosition;
    int index = 0;  // rank in the list it came in

    bool isValid() const { return static_cast<bool>(gameObject); }
    const Ref<GameObject>& object() const { return gameObject; }
    void Clear() { *this = RaycastResult{}; }
};

}  // namespace platform::ui
