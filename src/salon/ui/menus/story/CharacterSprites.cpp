/*
 * Turns ids into lower-case sprite name stems and chooses between a sprite and its fallback by
 * probing the asset provider first; without a provider the probe fails.
 */
#include "salon/ui/menus/story/CharacterSprites.h"

#include "core/assets/IAssetProvider.h"
#include "core/text/StringExtensions.h"
#include "platform/assets/Sprite.h"
#include "salon/ui/framework/ShowSprite.h"

namespace salon::ui::menus::story {

std::string LowerId(const std::string& id) { return core::StringExtensions::ToLower(id); }

bool HasSprite(core::assets::IAssetProvider* assets, const std::string& name) {
    return assets && assets->ProvideResourceByName<platform::Sprite>(name, false,
                                                                     core::assets::CleanType::ON_EXIT_SCENE);
}

void ShowSpriteOr(core::assets::IAssetProvider* assets, platform::ui::Image* image, const std::string& name,
                  const std::string& fallback) {
    // The fallback is passed on without a probe of its own, so callers should name a sprite that
    // exists.
    framework::ShowSprite(assets, image, HasSprite(assets, name) ? name : fallback);
}

}  // namespace salon::ui::menus::story
