#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/objects/Cloneable.h"
#include "platform/values/Vector.h"

namespace platform::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
constexpr auto JsonEnumNames(ScaleMode) {
    return std::to_array<std::pair<ScaleMode, std::string_view>>(
        {{ScaleMode::ConstantPixelSize, "ConstantPixelSize"},
         {ScaleMode::ScaleWithScreenSize, "ScaleWithScreenSize"}});
}

// Decides a root canvas's scale factor: a constant, or the screen measured against a reference
// resolution, matching its width (0), its height (1) or a blend (logarithmic in between).
class CanvasScaler : public Cloneable<CanvasScaler> {
  public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;

    float ScaleFactorFor(int screenWidth, int screenHeight) const;

    static constexpr std::string_view kTypeName = "CanvasScaler";
    template <class V>
    void Describe(V& v) {
        v("uiScaleMode", uiScaleMode);
        v("scaleFactor", scaleFactor);
        v("referenceResolution", referenceResolution);
        v("matchWidthOrHeight", matchWidthOrHeight);
    }
};

}  // namespace platform::ui
