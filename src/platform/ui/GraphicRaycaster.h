#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/objects/Cloneable.h"
#include "platform/ui/RaycastResult.h"

namespace platform {
class GameObject;
}

namespace platform::ui {

class Canvas;
class PointerEventData;

// Finds the graphics of its canvas under a screen point: those active, enabled, marked as raycast
// targets, whose rectangle holds the point and whose canvas groups block raycasts. A subtree with a
// raycaster of its own is left to that one; a disabled nested canvas draws (and so catches) nothing.
class GraphicRaycaster : public Cloneable<GraphicRaycaster> {
  public:
    // Appends the hits, in no particular order (the event system ranks them).
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;

    static constexpr std::string_view kTypeName = "GraphicRaycaster";

  private:
    struct Walk;
};

}  // namespace platform::ui
