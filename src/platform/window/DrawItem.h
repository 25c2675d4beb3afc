#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/Text.h"
#include "platform/values/Color.h"
#include "platform/values/Rect.h"
#include "platform/values/Vector.h"
#include "platform/window/TextRuns.h"

namespace platform::window {

enum class DrawKind : std::uint8_t {
    Fill,    // a plain rectangle of the colour
    Sprite,  // the sprite's picture tinted by the colour; its placeholder when it has no image file
    Text,
    Polygon,  // a convex shape filled with the colour (the world's meshes)
};

// One thing to draw, in screen pixels from the lower-left corner, in the order drawn. The fields are laid
// out largest first, so that the hundreds of items of a frame waste no room on padding.
struct DrawItem {
    // Sprite: the sprite's name (also the placeholder's label).
    std::string sprite;
    // Text: the text, and the runs its colour tags make (none: all in the colour below).
    std::string text;
    std::vector<TextRun> runs;
    Rect rect;
    // Tint and opacity, canvas groups included.
    Color color = Color::White();
    // Nothing outside it is drawn (a scroll view's mask).
    std::optional<Rect> clip;
    // Polygon: its corners in screen pixels, in order around it; kept in place, so that a list of
    // hundreds of shapes allocates nothing per shape.
    std::array<Vector2, 12> points{};
    // Sprite: the part shown from the left (an image's fill amount).
    float fill = 1;
    // Sprite: drawn sliced, its border `borderScale` screen pixels per sprite pixel.
    float borderScale = 1;
    // Text: its height in pixels, where its lines sit and whether it wraps at the width.
    int fontPixels = 14;
    ui::TextAnchor alignment = ui::TextAnchor::UpperLeft;
    DrawKind kind = DrawKind::Fill;
    bool sliced = false;
    bool wrap = true;
    std::uint8_t pointCount = 0;

    // A new item's values, the memory of the strings and runs kept; the corners past pointCount are left
    // as they are (nothing reads them).
    void Reset() {
        sprite.clear();
        text.clear();
        runs.clear();
        rect = Rect();
        color = Color::White();
        clip.reset();
        fill = 1;
        borderScale = 1;
        fontPixels = 14;
        alignment = ui::TextAnchor::UpperLeft;
        kind = DrawKind::Fill;
        sliced = false;
        wrap = true;
        pointCount = 0;
    }
};

using DrawList = std::vector<DrawItem>;

}  // namespace platform::window
