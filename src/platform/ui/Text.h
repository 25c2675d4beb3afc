#pragma once

#include <string>

#include "platform/objects/Cloneable.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

// A text label.
class Text : public Cloneable<Text, Graphic> {
  public:
    std::string text;
    int fontSize = 14;

    std::string TypeName() const override { return "Text"; }
};

}  // namespace platform::ui
