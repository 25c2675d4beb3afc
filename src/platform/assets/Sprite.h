#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/assets/Asset.h"

namespace platform {

// Part of a picture in its pixels, from the picture's top-left corner.
struct SpriteRegion {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const SpriteRegion&) const = default;
};

// The pixels at each side of a sprite that a sliced image keeps at their size while the middle stretches.
struct SpriteBorder {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;
    bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
    bool operator==(const SpriteBorder&) const = default;
};

// A picture by name (headless: nothing is drawn): the file it is cut from, the part of that file (an atlas
// region; none: the whole picture) and its slicing border.
class Sprite : public Asset {
  public:
    explicit Sprite(std::string name) : Asset(std::move(name)) {}

    // The picture file under the assets root; empty: "sprites/<name>.png".
    std::string texture;
    std::optional<SpriteRegion> region;
    SpriteBorder border;
};

}  // namespace platform
