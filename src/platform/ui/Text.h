#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

// A text label.
class Text : public Cloneable<Text, Graphic> {
  public:
    std::string text;
    int fontSize = 14;

    static constexpr std::string_view kTypeName = "Text";
    template <class V>
    void Describe(V& v) {
        Graphic::Describe(v);
        v("text", text);
        v("fontSize", fontSize);
    }
};

}  // namespace platform::ui
