#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace salon::rules {
class FlashOfferController;
class IFlashOfferSystem;
class VeskoZoneController;
}  // namespace salon::rules

namespace salon::game {
class IFurnitureStyleScreens;
}
namespace salon::ui::hud {

// The badge of a zone's premium-style flash offer: it bounces in with the offer's countdown and out when
// the offer ends; a tap opens the offer's zone in the furniture-style menu.
class PremiumOfferWidget : public platform::Cloneable<PremiumOfferWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "PremiumOfferWidget";
    static constexpr const char* PREMIUM_STYLE_OFFER = "ZONE_PREMIUM_STYLE_OFFER";

    platform::Ref<platform::ui::CanvasGroup> premiumOfferGroup;
    platform::Ref<core::ui::ButtonBase> premiumOfferButton;
    platform::Ref<platform::ui::Text> timerLabel;

    template <class V>
    void Describe(V& v) {
        v("_premiumOfferGroup", premiumOfferGroup);
        v("_premiumOfferButton", premiumOfferButton);
        v("_timerLabel", timerLabel);
    }

    PremiumOfferWidget() = default;
    PremiumOfferWidget(const PremiumOfferWidget& other)
        : Cloneable(other),
          premiumOfferGroup(other.premiumOfferGroup),
          premiumOfferButton(other.premiumOfferButton),
          timerLabel(other.timerLabel) {}

    void Inject(platform::DiContainer& container) override;
    // The menu opens through the screens port and the zones system, both looked up at the tap.
    using Lookup = std::function<std::shared_ptr<game::IFurnitureStyleScreens>()>;
    using ZoneLookup = std::function<std::shared_ptr<rules::VeskoZoneController>(const std::string&)>;
    void InjectFlashOffers(std::shared_ptr<rules::IFlashOfferSystem> flashOfferSystem, Lookup screens = {},
                           ZoneLookup zones = {}) {
        flashOfferSystem_ = std::move(flashOfferSystem);
        screens_ = std::move(screens);
        zones_ = std::move(zones);
    }

    void Show(std::shared_ptr<rules::FlashOfferController> premiumOffer);
    void Hide();
    [[nodiscard]] const std::shared_ptr<rules::FlashOfferController>& PremiumOffer() const { return offer_; }
    [[nodiscard]] bool IsActive() const { return activeOffer_; }
    // The zone a tap would open: the running zone premium-style offer's, or empty when there is none.
    [[nodiscard]] std::string ZoneToOpen() const;

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

  private:
    void OnClicked();

    std::shared_ptr<rules::IFlashOfferSystem> flashOfferSystem_;
    Lookup screens_;
    ZoneLookup zones_;
    std::shared_ptr<rules::FlashOfferController> offer_;
    platform::tween::SequencePtr bounce_;
    bool activeOffer_ = false;
    platform::SubscriptionSlot click_;
};

}  // namespace salon::ui::hud
