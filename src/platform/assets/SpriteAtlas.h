/*
 * Keeps shared sprites in the order they were added and finds them by a linear scan over their
 * names or by index.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/assets/Sprite.h"

namespace platform {

// Sprites packed together, found by their names.
class SpriteAtlas : public Asset {
  public:
    explicit SpriteAtlas(std::string name) : Asset(std::move(name)) {}

    void Add(std::shared_ptr<Sprite> sprite) {
        // A null sprite is dropped here, because GetSprite dereferences each element without a
        // check.
        if (sprite) sprites_.push_back(std::move(sprite));
    }
    // The first sprite of that name, or none.
    [[nodiscard]] std::shared_ptr<Sprite> GetSprite(std::string_view name) const {
        for (const auto& sprite : sprites_) {
            if (sprite->name() == name) return sprite;
        }
        return nullptr;
    }
    [[nodiscard]] std::size_t spriteCount() const { return sprites_.size(); }
    [[nodiscard]] const std::shared_ptr<Sprite>& SpriteAt(std::size_t index) const {
        // Unlike operator[], at() throws std::out_of_range for an index at or past spriteCount().
        return sprites_.at(index);
    }

  private:
    std::vector<std::shared_ptr<Sprite>> sprites_;
};

}  // namespace platform
