/*
 * Looks up a sprite by name through the asset provider and puts it on an image.
 */
#include "salon/ui/framework/ShowSprite.h"

#include "core/assets/IAssetProvider.h"
#include "platform/assets/Sprite.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"

namespace salon::ui::framework {

void ShowSprite(core::assets::IAssetProvider* assets, platform::ui::Image* image, const std::string& name) {
    if (!image) return;
    // A missing provider is treated like an unknown name: the warning is logged and an empty name
    // replaces whatever the image showed before.
    const auto sprite = assets ? assets->ProvideResourceByName<platform::Sprite>(
                                     name, false, core::assets::CleanType::ON_EXIT_SCENE)
                               : nullptr;
    if (!sprite) platform::Log::Warning("#UI# No sprite named '" + name + "'");
    image->sprite = sprite ? sprite->name() : std::string();
}

}  // namespace salon::ui::framework
