#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "salon/ui/framework/buttons/ToggleButton.h"

namespace core::assets {
class IAssetProvider;
}
namespace platform {
class IPreferences;
class Localization;
}  // namespace platform

namespace salon::ui::menus {

class IOptionsMenuEventsListener;

// The platform sign-in switch with the platform's icon and a description. The switch shows whether the
// last sign-in succeeded, as the device's preferences remember it.
class PlatformSignInWidget : public platform::Cloneable<PlatformSignInWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "PlatformSignInWidget";
    static constexpr const char* PLATFORM_ICON = "icon_platform_signin";
    static constexpr const char* kSheet = "UI";
    template <class V>
    void Describe(V& v) {
        v("_platformImage", platformImage);
        v("_descriptionLabel", descriptionLabel);
        v("_connectToggleButton", connectToggleButton);
        v("_iosLocalizationKey", iosLocalizationKey);
        v("_androidLocalizationKey", androidLocalizationKey);
    }

    // Set on the scene object.
    platform::Ref<platform::ui::Image> platformImage;
    platform::Ref<platform::ui::Text> descriptionLabel;
    platform::Ref<framework::ToggleButton> connectToggleButton;
    std::string iosLocalizationKey;  // kept for the authored data; the description reads the other key
    std::string androidLocalizationKey;

    PlatformSignInWidget() = default;
    PlatformSignInWidget(const PlatformSignInWidget& other);

    void Inject(platform::DiContainer& container) override;
    void InjectDependencies(std::shared_ptr<IOptionsMenuEventsListener> listener,
                            std::shared_ptr<core::assets::IAssetProvider> assetProvider,
                            std::shared_ptr<platform::Localization> localization,
                            std::shared_ptr<platform::IPreferences> preferences);

    // The icon and the description.
    void Refresh();
    // The switch shows the remembered sign-in at once, without reporting a toggle.
    void RefreshState();

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    [[nodiscard]] bool HasBeenAuthenticated() const;

    std::weak_ptr<IOptionsMenuEventsListener> listener_;
    std::shared_ptr<core::assets::IAssetProvider> assetProvider_;
    std::shared_ptr<platform::Localization> localization_;
    std::shared_ptr<platform::IPreferences> preferences_;
    platform::SubscriptionSlot toggled_;
};

}  // namespace salon::ui::menus
