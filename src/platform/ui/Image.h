#pragma once

#include <string>

#include "platform/objects/Cloneable.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

// A sprite (by name) tinted by the colour; fillAmount shows part of it (0..1, as fill bars do).
class Image : public Cloneable<Image, Graphic> {
  public:
    std::string sprite;
    float fillAmount = 1;

    std::string TypeName() const override { return "Image"; }
};

}  // namespace platform::ui
