#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/values/Rect.h"

namespace platform {

enum class ScreenOrientation { Portrait, Landscape };

// The device screen as the application sees it: size in pixels, the safe area (the part not covered by
// notches and rounded corners, in pixels from the bottom left), the pixel density, the orientation and the
// sorting layers canvases and renderers are drawn in. A service of the engine, bound into the application
// container: the front end (or a test) sets it.
struct Screen {
    int width = 1080;
    int height = 1920;
    Rect safeArea{0, 0, 1080, 1920};
    float dpi = 420;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    // Back to front; a later layer draws (and catches the pointer) above an earlier one.
    std::vector<std::string> sortingLayers{"Default", "UI"};

    // New size; the safe area becomes the whole screen and the orientation follows the longer side.
    void SetResolution(int newWidth, int newHeight) {
        width = newWidth;
        height = newHeight;
        safeArea = Rect(0, 0, static_cast<float>(newWidth), static_cast<float>(newHeight));
        orientation = newWidth > newHeight ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }

    // Draw position of a sorting layer; an unknown name draws as the first layer.
    int SortingLayerValue(std::string_view name) const {
        for (std::size_t i = 0; i < sortingLayers.size(); ++i) {
            if (sortingLayers[i] == name) return static_cast<int>(i);
        }
        return 0;
    }
};

}  // namespace platform
