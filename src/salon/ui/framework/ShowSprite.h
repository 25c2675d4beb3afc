#pragma once

#include <string>

namespace core::assets {
class IAssetProvider;
}
namespace platform::ui {
class Image;
}

namespace salon::ui::framework {

// Shows the sprite of that name from the asset chain on the image; a name the chain does not know is
// logged and leaves the image blank.
void ShowSprite(core::assets::IAssetProvider* assets, platform::ui::Image* image, const std::string& name);

}  // namespace salon::ui::framework
