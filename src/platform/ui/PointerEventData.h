#pragma once

#include <memory>
#include <vector>

#include "platform/objects/Ref.h"
#include "platform/ui/BaseEventData.h"
#include "platform/ui/RaycastResult.h"
#include "platform/values/Vector.h"

namespace platform::ui {

enum class InputButton { Left, Right, Middle };

// One pointer (a finger or a mouse button) through its gesture, as the input module tracks it.
// Positions are screen pixels from the lower-left corner.
class PointerEventData : public BaseEventData {
  public:
    using BaseEventData::BaseEventData;

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 delta;  // moved since the previous frame
    Vector2 pressPosition;
    Vector2 scrollDelta;

    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Ref<GameObject> pointerEnter;     // the object the pointer is over (that received the enter)
    Ref<GameObject> rawPointerPress;  // the object touched by the press
    Ref<GameObject> pointerDrag;      // the object receiving the drag
    Ref<GameObject> pointerClick;     // the click handler found at the press
    std::vector<Ref<GameObject>> hovered;

    bool eligibleForClick = false;
    int clickCount = 0;
    float clickTime = 0;  // unscaled seconds of the last press
    bool useDragThreshold = true;
    bool dragging = false;

    // The object that received the press; setting another remembers the previous one as lastPress.
    const Ref<GameObject>& pointerPress() const { return pointerPress_; }
    void SetPointerPress(const Ref<GameObject>& object);
    const Ref<GameObject>& lastPress() const { return lastPress_; }

    bool IsPointerMoving() const { return delta.x * delta.x + delta.y * delta.y > 0; }
    bool IsScrolling() const { return scrollDelta.x * scrollDelta.x + scrollDelta.y * scrollDelta.y > 0; }

    // A pointer data of the same pointer id taking over this one's click history (press memory and
    // click count and time), for a finger that lifted and touches again.
    void CopyClickHistoryFrom(const PointerEventData& other);

  private:
    Ref<GameObject> pointerPress_;
    Ref<GameObject> lastPress_;
};

}  // namespace platform::ui
