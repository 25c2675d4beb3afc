#pragma once

#include <string>

namespace core::assets {
class IAssetProvider;
}
namespace platform::ui {
class Image;
}

namespace salon::ui::menus::story {

// Sprite names of the story characters are built from their lower-cased ids.
[[nodiscard]] std::string LowerId(const std::string& id);
// Whether the asset chain knows a sprite of that name; asks quietly.
[[nodiscard]] bool HasSprite(core::assets::IAssetProvider* assets, const std::string& name);
// Shows the named sprite, or `fallback` when the chain does not know it.
void ShowSpriteOr(core::assets::IAssetProvider* assets, platform::ui::Image* image, const std::string& name,
                  const std::string& fallback);

}  // namespace salon::ui::menus::story
