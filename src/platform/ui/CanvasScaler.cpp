/*
 * Turns a screen size into pixels per canvas unit, either fixed or relative to the reference
 * resolution.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace platform::ui {

float CanvasScaler::ScaleFactorFor(int screenWidth, int screenHeight) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenWidth <= 0 || screenHeight <= 0)
        return 1;
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    const float logWidth = std::log2(static_cast<float>(screenWidth) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(screenHeight) / referenceResolution.y);
    // For 800x600, a 1600x300 screen at match 0.5 gives logs 1 and -1, so the factor is 1.
    return std::pow(2.0f, logWidth + (logHeight - logWidth) * match);
}

}  // namespace platform::ui
