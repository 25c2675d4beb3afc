#pragma once

#include <string>

#include "platform/objects/Cloneable.h"
#include "platform/values/Vector.h"

namespace platform::ui {

// Size wishes of an element for the layout that places it; -1 leaves a value unset.
class LayoutElement : public Cloneable<LayoutElement> {
  public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    Vector2 preferredSize() const { return {preferredWidth, preferredHeight}; }
    void SetPreferredSize(Vector2 size) {
        preferredWidth = size.x;
        preferredHeight = size.y;
    }

    std::string TypeName() const override { return "LayoutElement"; }
};

}  // namespace platform::ui
