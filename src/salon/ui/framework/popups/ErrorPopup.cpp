/*
 * Takes its listener from the container and passes the base class's button click on to it.
 */
#include "salon/ui/framework/popups/ErrorPopup.h"

#include "platform/di/DiContainer.h"
#include "salon/ui/framework/popups/IErrorPopupEventsListener.h"

namespace salon::ui::framework {

void ErrorPopup::Inject(platform::DiContainer& container) {
    MessagePopup::Inject(container);
    // Only a successful lookup replaces the listener, so one set through InjectListener survives.
    if (auto listener = container.TryResolve<IErrorPopupEventsListener>()) listener_ = std::move(listener);
}

void ErrorPopup::OnContinueClicked() {
    if (listener_) listener_->OnContinueButtonClicked();
}

}  // namespace salon::ui::framework
