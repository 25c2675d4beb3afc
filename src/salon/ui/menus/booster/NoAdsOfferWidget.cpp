/*
 * Shows the no-ads offer while the video service reports it as visible and passes the button's
 * click on to the popup's listener. Both come from injection and may be null: without the service
 * the panel is hidden, and without the listener a click does nothing.
 */
#include "salon/ui/menus/booster/NoAdsOfferWidget.h"

#include "platform/di/DiContainer.h"
#include "platform/objects/GameObject.h"
#include "salon/rules/offers/video/IVideoService.h"
#include "salon/ui/menus/booster/IBoosterPopupEventsListener.h"

namespace salon::ui::menus::booster {

void NoAdsOfferWidget::Inject(platform::DiContainer& container) {
    InjectDependencies(container.TryResolve<IBoosterPopupEventsListener>(),
                       container.TryResolve<rules::IVideoService>());
}

void NoAdsOfferWidget::Refresh() {
    const bool visible = videoService_ && videoService_->HasNoAdsVisible();
    if (const auto object = gameObject().Get()) object->SetActive(visible);
}

void NoAdsOfferWidget::InitializeInternal() {
    if (auto* button = noAdsButton.Get()) button->Initialize();
}

void NoAdsOfferWidget::DisposeInternal() {
    if (auto* button = noAdsButton.Get()) button->Dispose();
}

void NoAdsOfferWidget::SubscribeToEventsInternal() {
    // The handler holds a raw this, so click_ has to be unsubscribed before the widget is
    // destroyed.
    if (auto* button = noAdsButton.Get())
        click_ = button->onClick.AddListener([this] {
            if (listener_) listener_->OnNoAdsButtonClicked();
        });
}

void NoAdsOfferWidget::UnSubscribeToEventsInternal() { click_.Unsubscribe(); }

}  // namespace salon::ui::menus::booster
