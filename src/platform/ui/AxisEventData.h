#pragma once

#include "platform/ui/BaseEventData.h"
#include "platform/values/Vector.h"

namespace platform::ui {

enum class MoveDirection { Left, Up, Right, Down, None };

// A navigation step (arrow keys or a stick) for the selected object.
class AxisEventData : public BaseEventData {
  public:
    using BaseEventData::BaseEventData;

    Vector2 moveVector;
    MoveDirection moveDir = MoveDirection::None;
};

}  // namespace platform::ui
