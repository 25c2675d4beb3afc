/*
 * Passes presses of the support button on to the options menu's listener, which the container
 * supplies.
 */
#include "salon/ui/menus/options/SupportWidget.h"

#include "platform/di/DiContainer.h"
#include "salon/ui/menus/options/IOptionsMenuEventsListener.h"

namespace salon::ui::menus {

void SupportWidget::Inject(platform::DiContainer& container) {
    InjectDependencies(container.TryResolve<IOptionsMenuEventsListener>());
}

void SupportWidget::SubscribeToEventsInternal() {
    const auto button = supportButton.Get();
    // A widget with no button set stays unsubscribed, and click_ keeps its earlier state.
    if (!button) return;
    click_ = button->onClick.AddListener([listener = listener_] {
        if (const auto live = listener.lock()) live->OnSupportButtonClicked();
    });
}

}  // namespace salon::ui::menus
