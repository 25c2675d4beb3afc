#include "core/assets/Atlas.h"

#include <algorithm>

namespace core::assets {

void Atlas::Setup() {
    for (const auto& entry : spritesData) atlasDict.try_emplace(entry.name, entry.sprite);
}

void Atlas::AddSprite(const std::string& name, std::shared_ptr<platform::Sprite> sprite) {
    const SpriteData entry{std::move(sprite), name};
    if (std::find(spritesData.begin(), spritesData.end(), entry) == spritesData.end())
        spritesData.push_back(entry);
}

std::shared_ptr<platform::Sprite> Atlas::GetSprite(std::string_view name) const {
    const auto it = atlasDict.find(name);
    return it == atlasDict.end() ? nullptr : it->second;
}

}  // namespace core::assets
