/*
 * Declares the banner that advertises a zone's premium style while its offer runs. The intended
 * path is injection, initialization, SetData with the zone, then Show; the countdown needs both
 * the zone and a completed fade-in. Two flags follow the fade: one says that the banner is wanted,
 * the other that it has fully appeared. Hide clears both, whether it comes from the close button,
 * the end of the offer or a caller.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "salon/ui/framework/buttons/BuyStyleButton.h"

namespace core::assets {
class IAssetProvider;
}
namespace platform {
class Localization;
}
namespace salon::game {
class VeskoGameStaticModel;
}
namespace salon::rules {
class VeskoZoneController;
}

namespace salon::ui::menus::furniture {

class IFurnitureStyleMenuEventsListener;

// The zone's running premium-style offer over the style list: its name, icon, gems price and the time
// left, counted down each frame; it fades out by itself once the offer is no longer available.
class PremiumStyleBannerWidget : public platform::Cloneable<PremiumStyleBannerWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "PremiumStyleBannerWidget";
    static constexpr const char* kTitleKey = "UI_SHOP_PREMIUM_TITLE";
    static constexpr const char* kNameSuffix = "_NAME";
    static constexpr const char* kPremiumNameSuffix = "_NAME_PREMIUM";
    // {0} is filled with the zone type text and {1} with the premium style name.
    static constexpr const char* kIconPattern = "icon_{0}_{1}";
    // Shared by the fade-in and the fade-out.
    static constexpr float kFadeDuration = 0.2f;
    template <class V>
    void Describe(V& v) {
        v("_buyButton", buyButton);
        v("_closeButton", closeButton);
        v("_styleIcon", styleIcon);
        v("_nameLabel", nameLabel);
        v("_timerLabel", timerLabel);
        v("_canvasGroup", canvasGroup);
    }

    platform::Ref<framework::BuyStyleButton> buyButton;
    platform::Ref<core::ui::ButtonBase> closeButton;
    platform::Ref<platform::ui::Image> styleIcon;
    platform::Ref<platform::ui::Text> nameLabel;
    platform::Ref<platform::ui::Text> timerLabel;
    platform::Ref<platform::ui::CanvasGroup> canvasGroup;

    PremiumStyleBannerWidget() = default;
    PremiumStyleBannerWidget(const PremiumStyleBannerWidget& other);

    void Inject(platform::DiContainer& container) override;
    void InjectServices(std::shared_ptr<core::assets::IAssetProvider> assets,
                        std::shared_ptr<IFurnitureStyleMenuEventsListener> listener,
                        std::shared_ptr<const game::VeskoGameStaticModel> staticModel,
                        std::shared_ptr<const platform::Localization> localization);

    // Marks the zone's offer as opened (its bubble hides) and shows its product, name, time and icon.
    void SetData(std::shared_ptr<rules::VeskoZoneController> zone);
    // Does nothing without a canvas group. It shows whatever the last SetData wrote, so SetData
    // belongs before it.
    void Show();
    void Hide();
    void RefreshBuyButton();
    // Still false while the banner fades in, and false again as soon as Hide is called.
    [[nodiscard]] bool IsVisible() const { return isVisible_; }

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

  private:
    void SetName();
    void SetTimer();
    void SetIcon();
    void OnBuyClicked();
    [[nodiscard]] std::string Text(const std::string& key, const char* sheet) const;

    std::shared_ptr<core::assets::IAssetProvider> assets_;
    // Receives the buy clicks; while it is null they are ignored. Closing does not involve it.
    std::shared_ptr<IFurnitureStyleMenuEventsListener> listener_;
    std::shared_ptr<const game::VeskoGameStaticModel> staticModel_;
    std::shared_ptr<const platform::Localization> localization_;
    // Set by SetData and released on disposal.
    std::shared_ptr<rules::VeskoZoneController> zone_;
    // True from the end of the fade-in until Hide.
    bool isVisible_ = false;
    // True from Show until Hide, so it already holds during the fade-in.
    bool showing_ = false;
    // The latest fade in either direction; it is killed before another replaces it.
    platform::tween::SequencePtr fade_;
    platform::SubscriptionSlot buyClick_;
    platform::SubscriptionSlot closeClick_;
};

}  // namespace salon::ui::menus::furniture
