/*
 * Ties a title, a description and a button to two injected services. Injection has to come before
 * Refresh, which otherwise switches the panel off, and the click subscription lasts from
 * SubscribeToEventsInternal to UnSubscribeToEventsInternal.
 */
#pragma once

#include <memory>
#include <string_view>

#include "core/ui/BaseWidget.h"
#include "core/ui/ButtonBase.h"
#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "platform/subscription/SubscriptionSlot.h"
#include "platform/ui/Text.h"

namespace salon::rules {
class IVideoService;
}

namespace salon::ui::menus::booster {

class IBoosterPopupEventsListener;

// The no-ads pack offered inside the booster popup, shown once the video service opens the offer.
class NoAdsOfferWidget : public platform::Cloneable<NoAdsOfferWidget, core::ui::BaseWidget> {
  public:
    static constexpr std::string_view kTypeName = "NoAdsOfferWidget";

    platform::Ref<platform::ui::Text> titleLabel;
    platform::Ref<platform::ui::Text> descriptionLabel;
    platform::Ref<core::ui::ButtonBase> noAdsButton;

    // Hands each part to the visitor under a fixed name; a part not listed here stays unknown to
    // code that goes through Describe.
    template <class V>
    void Describe(V& v) {
        v("_titleLabel", titleLabel);
        v("_descriptionLabel", descriptionLabel);
        v("_noAdsButton", noAdsButton);
    }

    NoAdsOfferWidget() = default;
    // Copies only the part references. The services and the click subscription start empty, so a
    // clone needs its own injection and subscription.
    NoAdsOfferWidget(const NoAdsOfferWidget& other)
        : Cloneable(other),
          titleLabel(other.titleLabel),
          descriptionLabel(other.descriptionLabel),
          noAdsButton(other.noAdsButton) {}

    void Inject(platform::DiContainer& container) override;
    // Inject ends here too, so passing both services directly gives the same state as resolving
    // them from a container.
    void InjectDependencies(std::shared_ptr<IBoosterPopupEventsListener> listener,
                            std::shared_ptr<rules::IVideoService> videoService) {
        listener_ = std::move(listener);
        videoService_ = std::move(videoService);
    }

    // The panel is active exactly while the no-ads offer is to be shown.
    void Refresh();

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    std::shared_ptr<IBoosterPopupEventsListener> listener_;
    std::shared_ptr<rules::IVideoService> videoService_;
    platform::SubscriptionSlot click_;
};

}  // namespace salon::ui::menus::booster
