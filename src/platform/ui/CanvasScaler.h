#pragma once

#include <string>

#include "platform/objects/Cloneable.h"
#include "platform/values/Vector.h"

namespace platform::ui {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Decides a root canvas's scale factor: a constant, or the screen measured against a reference
// resolution, matching its width (0), its height (1) or a blend (logarithmic in between).
class CanvasScaler : public Cloneable<CanvasScaler> {
  public:
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    float matchWidthOrHeight = 0;

    float ScaleFactorFor(int screenWidth, int screenHeight) const;

    std::string TypeName() const override { return "CanvasScaler"; }
};

}  // namespace platform::ui
