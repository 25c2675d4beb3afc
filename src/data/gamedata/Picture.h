#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/values/Vector.h"

namespace data::gamedata {

// A decoded picture: rows of RGBA pixels, top row first.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// A picture ready to be shown: the whole picture with its pivot at the centre.
struct Sprite {
    explicit Sprite(std::shared_ptr<const Picture> picture) : texture(std::move(picture)) {}

    std::shared_ptr<const Picture> texture;
    platform::Vector2 pivot{0.5f, 0.5f};
};

}  // namespace data::gamedata
