/*
 * Dresses the price button in its currency's sprites whenever the interactable state is set,
 * looking each sprite up by name through the asset provider.
 */
#include "salon/ui/framework/buttons/BuyStyleButton.h"

#include "core/assets/IAssetProvider.h"
#include "platform/assets/Sprite.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"

namespace salon::ui::framework {

void BuyStyleButton::Inject(platform::DiContainer& container) {
    BuyButton::Inject(container);
    assetProvider_ = container.TryResolve<core::assets::IAssetProvider>();
}

void BuyStyleButton::OnInteractableSet() {
    // Runs first so that what the base sets cannot overwrite the sprites chosen below.
    BuyButton::OnInteractableSet();
    const bool gems = currencyType == eCurrencyType::GEMS;
    if (const auto icon = resourceButtonImage_.Get())
        icon->sprite = SpriteNamed(gems ? kGemsIcon : kMoneyIcon);
    // Not affordable: the framework's disabled sprite stays.
    if (const auto background = background_.Get(); background && Interactable())
        background->sprite = SpriteNamed(gems ? kGemsBackground : kMoneyBackground);
}

std::string BuyStyleButton::SpriteNamed(const std::string& name) const {
    const auto sprite = assetProvider_ ? assetProvider_->ProvideResourceByName<platform::Sprite>(
                                             name, false, core::assets::CleanType::ON_EXIT_SCENE)
                                       : nullptr;
    if (!sprite)
        platform::Log::Warning("#UI# BuyStyleButton " + this->name() + " finds no sprite named " + name);
    // A missing provider and a missing sprite both end here as an empty name, which the caller
    // still assigns to the image.
    return sprite ? sprite->name() : std::string();
}

}  // namespace salon::ui::framework
