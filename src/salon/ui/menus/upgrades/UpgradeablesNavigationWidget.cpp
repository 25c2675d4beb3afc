/*
 * Turns clicks on the two buttons into requests for a neighbouring index. A click raises onChange
 * and leaves the current index alone; the listener is expected to answer with SetData, which
 * stores the new index and updates the buttons.
 */
#include "salon/ui/menus/upgrades/UpgradeablesNavigationWidget.h"

#include "platform/objects/GameObject.h"

namespace salon::ui::menus::upgrades {

namespace {

void ShowButton(const platform::Ref<core::ui::ButtonBase>& button, bool shown) {
    if (const auto live = button.Get()) live->gameObject()->SetActive(shown);
}

}  // namespace

void UpgradeablesNavigationWidget::SetData(int count, int index) {
    UpgradeablesCount = count;
    CurrentUpgradeableIndex = index;
    Refresh();
}

void UpgradeablesNavigationWidget::Refresh() {
    // With three zones, index 0 shows next, 1 shows both and 2 shows previous. A count of 0 with
    // index -1 hides both.
    ShowButton(previousButton, CurrentUpgradeableIndex > 0);
    ShowButton(nextButton, CurrentUpgradeableIndex < UpgradeablesCount - 1);
}

void UpgradeablesNavigationWidget::InitializeInternal() {
    if (const auto button = previousButton.Get()) button->Initialize();
    if (const auto button = nextButton.Get()) button->Initialize();
}

void UpgradeablesNavigationWidget::SubscribeToEventsInternal() {
    // The handlers hold a checked reference instead of this, so a click does nothing once the
    // widget is gone.
    const auto self = platform::RefTo<UpgradeablesNavigationWidget>(*this);
    if (const auto button = previousButton.Get()) {
        previousClick_ = button->onClick.AddListener([self] {
            // The index is read at the click, not at subscription. It is not clamped here; hiding
            // the button at the end of the list keeps the request in range.
            if (const auto widget = self.Get()) widget->onChange.Invoke(widget->CurrentUpgradeableIndex - 1);
        });
    }
    if (const auto button = nextButton.Get()) {
        nextClick_ = button->onClick.AddListener([self] {
            if (const auto widget = self.Get()) widget->onChange.Invoke(widget->CurrentUpgradeableIndex + 1);
        });
    }
}

void UpgradeablesNavigationWidget::UnSubscribeToEventsInternal() {
    previousClick_.Unsubscribe();
    nextClick_.Unsubscribe();
}

}  // namespace salon::ui::menus::upgrades
