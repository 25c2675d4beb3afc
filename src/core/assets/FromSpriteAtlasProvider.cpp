/*
 * Walks the atlases until one yields a sprite for the name, and hands the request on when none
 * does.
 */
#include "core/assets/FromSpriteAtlasProvider.h"

#include "platform/assets/SpriteAtlas.h"

namespace core::assets {

std::shared_ptr<platform::Object> FromSpriteAtlasProvider::ProvideResource(const std::string& name,
                                                                           platform::AssetTypeTest isWanted,
                                                                           bool closeBundle,
                                                                           CleanType cleanType) {
    for (const auto& atlas : atlases_) {
        // A null entry in the list is skipped. The first sprite found settles the request, even
        // when its type is not wanted.
        if (auto sprite = atlas ? atlas->GetSprite(name) : nullptr)
            return isWanted(sprite) ? sprite : nullptr;
    }
    return HandOn(name, isWanted, closeBundle, cleanType);
}

}  // namespace core::assets
