#pragma once

#include <memory>
#include <string>

#include "platform/assets/Sprite.h"

namespace core::assets {

// One sprite of the legacy atlas with the name it is found by.
struct SpriteData {
    std::shared_ptr<platform::Sprite> sprite;
    std::string name;

    bool operator==(const SpriteData& other) const { return name == other.name; }
};

}  // namespace core::assets
