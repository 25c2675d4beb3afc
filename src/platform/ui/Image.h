#pragma once

#include <string>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

// A sprite (by name) tinted by the colour; fillAmount shows part of it (0..1, as fill bars do).
class Image : public Cloneable<Image, Graphic> {
  public:
    std::string sprite;
    float fillAmount = 1;

    static constexpr std::string_view kTypeName = "Image";
    template <class V>
    void Describe(V& v) {
        Graphic::Describe(v);
        v("sprite", sprite);
        v("fillAmount", fillAmount);
    }
};

}  // namespace platform::ui
