/*
 * Adds an icon, looked up by name through the asset provider, to the message popup and passes its
 * button click to the listener. The provider has to be injected before SetIcon gets a name, or the
 * lookup yields no sprite.
 */
#include "salon/ui/framework/popups/GenericPopup.h"

#include "core/assets/IAssetProvider.h"
#include "platform/assets/Sprite.h"
#include "platform/di/DiContainer.h"
#include "platform/log/Log.h"
#include "salon/ui/framework/popups/IGenericPopupEventsListener.h"
#include "salon/ui/framework/popups/PopupParts.h"

namespace salon::ui::framework {

void GenericPopup::Inject(platform::DiContainer& container) {
    MessagePopup::Inject(container);
    if (auto listener = container.TryResolve<IGenericPopupEventsListener>()) listener_ = std::move(listener);
    if (auto provider = container.TryResolve<core::assets::IAssetProvider>())
        assetProvider_ = std::move(provider);
}

// Unlike Inject, this overwrites both members even when given null.
void GenericPopup::InjectDependencies(std::shared_ptr<IGenericPopupEventsListener> listener,
                                      std::shared_ptr<core::assets::IAssetProvider> assetProvider) {
    listener_ = std::move(listener);
    assetProvider_ = std::move(assetProvider);
}

void GenericPopup::SetIcon(const std::string& iconName) {
    // Runs before the early return, so an empty name still hides an icon left from an earlier
    // showing.
    SetPartActive(iconImage, !iconName.empty());
    const auto image = iconImage.Get();
    if (iconName.empty() || !image) return;
    const auto sprite = assetProvider_ ? assetProvider_->ProvideResourceByName<platform::Sprite>(
                                             iconName, false, core::assets::CleanType::ON_EXIT_SCENE)
                                       : nullptr;
    if (!sprite) platform::Log::Warning("#UI# Generic popup: no sprite named '" + iconName + "'");
    // A missing sprite or provider clears the name, so the previous icon's sprite does not stay on
    // the image.
    image->sprite = sprite ? sprite->name() : std::string();
}

void GenericPopup::OnContinueClicked() {
    if (listener_) listener_->OnContinueButtonClicked();
}

}  // namespace salon::ui::framework
