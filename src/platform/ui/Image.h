#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/objects/Cloneable.h"
#include "platform/ui/Graphic.h"

namespace platform::ui {

// Simple: the sprite stretched over the rectangle. Sliced: its border kept at its size (in canvas units)
// at the sides and corners while the middle stretches, as panels and buttons are drawn.
enum class ImageType { Simple, Sliced };
constexpr auto JsonEnumNames(ImageType) {
    return std::to_array<std::pair<ImageType, std::string_view>>(
        {{ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}});
}

// How a part of an image is shown: from the left (a bar), or as a disc's sector growing clockwise from the
// top (a ring that fills).
enum class FillMethod { Horizontal, Radial360 };
constexpr auto JsonEnumNames(FillMethod) {
    return std::to_array<std::pair<FillMethod, std::string_view>>(
        {{FillMethod::Horizontal, "Horizontal"}, {FillMethod::Radial360, "Radial360"}});
}

// A sprite (by name) tinted by the colour; fillAmount shows part of it (0..1) by its fill method.
class Image : public Cloneable<Image, Graphic> {
  public:
    std::string sprite;
    float fillAmount = 1;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;

    static constexpr std::string_view kTypeName = "Image";
    template <class V>
    void Describe(V& v) {
        Graphic::Describe(v);
        v("sprite", sprite);
        v("fillAmount", fillAmount);
        v("type", type);
        v("fillMethod", fillMethod);
    }
};

}  // namespace platform::ui
