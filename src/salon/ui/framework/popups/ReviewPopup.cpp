/*
 * Ties the two review buttons to the menu's life cycle and turns their clicks into calls on the
 * listener. Each life-cycle override runs the menu's own step first, and a button the scene does
 * not set is skipped.
 */
#include "salon/ui/framework/popups/ReviewPopup.h"

#include "core/ui/ButtonBase.h"
#include "platform/di/DiContainer.h"
#include "salon/ui/framework/popups/IReviewPopupEventsListener.h"

namespace salon::ui::framework {

void ReviewPopup::Inject(platform::DiContainer& container) {
    VeskoMenu::Inject(container);
    // A lookup that finds nothing keeps the listener given through InjectListener.
    if (auto listener = container.TryResolve<IReviewPopupEventsListener>()) listener_ = std::move(listener);
}

void ReviewPopup::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    if (const auto button = rateButton.Get()) button->Initialize();
    if (const auto button = laterButton.Get()) button->Initialize();
}

void ReviewPopup::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    if (const auto button = rateButton.Get()) button->Dispose();
    if (const auto button = laterButton.Get()) button->Dispose();
}

void ReviewPopup::SubscribeToEventsInternal() {
    VeskoMenu::SubscribeToEventsInternal();
    // Both handlers capture this Ref by value, so neither holds a raw pointer to the popup.
    const auto self = platform::RefTo<ReviewPopup>(*this);
    if (const auto button = rateButton.Get()) {
        rateClick_ = button->onClick.AddListener([self] {
            const auto popup = self.Get();
            // The listener is read at click time, so one injected after subscribing is the one
            // that gets called.
            if (popup && popup->listener_) popup->listener_->OnRateButtonClicked();
        });
    }
    if (const auto button = laterButton.Get()) {
        laterClick_ = button->onClick.AddListener([self] {
            const auto popup = self.Get();
            if (popup && popup->listener_) popup->listener_->OnLaterButtonClicked();
        });
    }
}

void ReviewPopup::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    // Goes through the slots and not the buttons, so it does not depend on the button references
    // still resolving.
    rateClick_.Unsubscribe();
    laterClick_.Unsubscribe();
}

}  // namespace salon::ui::framework
