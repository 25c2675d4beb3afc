/*
 * Looks a name up in the atlas and passes the request down the chain, arguments unchanged, only
 * when there is no atlas or it gives no sprite for the name.
 */
#include "core/assets/FromAtlasProvider.h"

#include "core/assets/Atlas.h"

namespace core::assets {

std::shared_ptr<platform::Object> FromAtlasProvider::ProvideResource(const std::string& name,
                                                                     platform::AssetTypeTest isWanted,
                                                                     bool closeBundle, CleanType cleanType) {
    auto sprite = atlas_ ? atlas_->GetSprite(name) : nullptr;
    if (!sprite) return HandOn(name, isWanted, closeBundle, cleanType);
    return isWanted(sprite) ? sprite : nullptr;
}

}  // namespace core::assets
