/*
 * Passes presses of the restore button on to the options menu's listener, which the container
 * supplies.
 */
#include "salon/ui/menus/options/PurchaseWidget.h"

#include "platform/di/DiContainer.h"
#include "salon/ui/menus/options/IOptionsMenuEventsListener.h"

namespace salon::ui::menus {

void PurchaseWidget::Inject(platform::DiContainer& container) {
    InjectDependencies(container.TryResolve<IOptionsMenuEventsListener>());
}

void PurchaseWidget::SubscribeToEventsInternal() {
    const auto button = restoreButton.Get();
    if (!button) return;
    // The callback copies listener_ as it is now, so injection must come before subscribing; a
    // listener gone by click time is skipped.
    click_ = button->onClick.AddListener([listener = listener_] {
        if (const auto live = listener.lock()) live->OnRestoreButtonClicked();
    });
}

}  // namespace salon::ui::menus
