/*
 * Holds plain layout settings for one element and measures or places nothing itself; Describe
 * hands each field to a visitor under its own name.
 */
#pragma once

#include <string>
#include <string_view>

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

    // Returned as stored, unset axes included: a preferred height of 40 alone gives {-1, 40}.
    Vector2 preferredSize() const { return {preferredWidth, preferredHeight}; }
    // Sets both axes, so a -1 in either one unsets it.
    void SetPreferredSize(Vector2 size) {
        preferredWidth = size.x;
        preferredHeight = size.y;
    }

    static constexpr std::string_view kTypeName = "LayoutElement";
    template <class V>
    void Describe(V& v) {
        v("ignoreLayout", ignoreLayout);
        v("minWidth", minWidth);
        v("minHeight", minHeight);
        v("preferredWidth", preferredWidth);
        v("preferredHeight", preferredHeight);
        v("flexibleWidth", flexibleWidth);
        v("flexibleHeight", flexibleHeight);
    }
};

}  // namespace platform::ui
