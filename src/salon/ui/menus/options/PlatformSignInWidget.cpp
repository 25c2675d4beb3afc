/*
 * Shows the platform's icon, a description and the sign-in switch. The switch's position comes
 * from a stored preference, and a press is only forwarded to the listener, which does the signing
 * in or off. When that is settled, RefreshState sets the switch from the preference again. The
 * widget must be injected before it subscribes, because the subscription captures the listener it
 * has at that moment.
 */
#include "salon/ui/menus/options/PlatformSignInWidget.h"

#include "core/assets/IAssetProvider.h"
#include "platform/assets/Sprite.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"
#include "platform/log/Log.h"
#include "platform/prefs/IPreferences.h"
#include "salon/ui/menus/options/IOptionsMenuEventsListener.h"
#include "services/signin/IAuthenticationSystem.h"

namespace salon::ui::menus {

// Copies only the references and the text keys. The listener, services and subscription are left
// out, so a copy needs its own injection and its own subscription.
PlatformSignInWidget::PlatformSignInWidget(const PlatformSignInWidget& other)
    : Cloneable(other),
      platformImage(other.platformImage),
      descriptionLabel(other.descriptionLabel),
      connectToggleButton(other.connectToggleButton),
      iosLocalizationKey(other.iosLocalizationKey),
      androidLocalizationKey(other.androidLocalizationKey) {}

void PlatformSignInWidget::Inject(platform::DiContainer& container) {
    InjectDependencies(container.TryResolve<IOptionsMenuEventsListener>(),
                       container.TryResolve<core::assets::IAssetProvider>(),
                       container.TryResolve<platform::Localization>(),
                       container.TryResolve<platform::IPreferences>());
}

void PlatformSignInWidget::InjectDependencies(std::shared_ptr<IOptionsMenuEventsListener> listener,
                                              std::shared_ptr<core::assets::IAssetProvider> assetProvider,
                                              std::shared_ptr<platform::Localization> localization,
                                              std::shared_ptr<platform::IPreferences> preferences) {
    // Held weakly and locked at each press, so the widget does not keep its listener alive.
    listener_ = listener;
    assetProvider_ = std::move(assetProvider);
    localization_ = std::move(localization);
    preferences_ = std::move(preferences);
}

// Only a stored 1 counts. A value never written reads as 0, and missing preferences also mean not
// authenticated.
bool PlatformSignInWidget::HasBeenAuthenticated() const {
    return preferences_ &&
           preferences_->GetInt(services::signin::IAuthenticationSystem::kHasBeenAuthenticated, 0) == 1;
}

void PlatformSignInWidget::InitializeInternal() {
    if (const auto toggle = connectToggleButton.Get()) toggle->Initialize(HasBeenAuthenticated());
}

void PlatformSignInWidget::DisposeInternal() {
    toggled_.Unsubscribe();
    if (const auto toggle = connectToggleButton.Get()) toggle->Dispose();
}

void PlatformSignInWidget::SubscribeToEventsInternal() {
    const auto toggle = connectToggleButton.Get();
    if (!toggle) return;
    // The lambda captures the weak listener and not the widget, so it never touches a widget that
    // is gone.
    toggled_ = toggle->onToggle.AddListener([listener = listener_](bool isOn) {
        if (const auto live = listener.lock()) live->OnConnectButtonToggled(isOn);
    });
}

void PlatformSignInWidget::UnSubscribeToEventsInternal() { toggled_.Unsubscribe(); }

// Redraws the icon and the text but not the switch, which is left to RefreshState.
void PlatformSignInWidget::Refresh() {
    if (const auto image = platformImage.Get()) {
        const auto sprite = assetProvider_ ? assetProvider_->ProvideResourceByName<platform::Sprite>(
                                                 PLATFORM_ICON, false, core::assets::CleanType::ON_EXIT_SCENE)
                                           : nullptr;
        if (!sprite)
            platform::Log::Warning(std::string("#UI# Options: no sprite named '") + PLATFORM_ICON + "'");
        // A sprite that cannot be found clears the image's name after the warning, so no earlier
        // icon stays behind.
        image->sprite = sprite ? sprite->name() : std::string();
    }
    if (const auto label = descriptionLabel.Get())
        label->text =
            localization_ ? localization_->Get(androidLocalizationKey, kSheet) : androidLocalizationKey;
}

void PlatformSignInWidget::RefreshState() {
    // Set without the callback, since raising onToggle here would reach OnConnectButtonToggled and
    // start another sign-in or sign-off.
    if (const auto toggle = connectToggleButton.Get()) toggle->ForceToggleNoCallback(HasBeenAuthenticated());
}

}  // namespace salon::ui::menus
