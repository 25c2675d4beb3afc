#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "platform/assets/Sprite.h"

namespace platform::window {

// Where a sprite's pixels are, by the sprite's name, from the files under "sprites/" in the assets root:
// its own picture "sprites/<name>.png" (with its border from "sprites/<name>.json" when there is one),
// else a region of an atlas: every "sprites/*.json" file holding a sprite atlas, read once, in file name
// order (the first atlas with the name wins).
class SpriteSheets {
  public:
    // None when no file knows the name.
    const Sprite* Find(const std::string& name);

  private:
    void ReadAtlases();

    bool atlasesRead_ = false;
    std::unordered_map<std::string, std::shared_ptr<Sprite>> atlasSprites_;
    // Looked up once, found or not.
    std::unordered_map<std::string, std::shared_ptr<Sprite>> found_;
};

}  // namespace platform::window
