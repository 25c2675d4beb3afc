/*
 * Keeps the haircut and beard tabs exclusive and reports the choice. Clicks go through Select,
 * which stores the type, sets both tabs and raises onFiltered. ResetFilter returns to hair without
 * raising it, so an owner that resets the filter has to update its own copy of the type.
 */
#include "salon/ui/menus/upgrades/UpgradesFilterWidget.h"

#include "platform/di/DiContainer.h"
#include "salon/rules/events/IGameplayEventsListener.h"

namespace salon::ui::menus::upgrades {

using rules::eUpgradeSystemType;

void UpgradesFilterWidget::Inject(platform::DiContainer& container) {
    gameplayEvents_ = container.TryResolveRef<rules::IGameplayEventsListener>();
}

void UpgradesFilterWidget::ResetFilter() {
    FilteredType = eUpgradeSystemType::Hair;
    if (const auto button = haircutsFilterButton.Get()) button->Activate();
    if (const auto button = beardsFilterButton.Get()) button->Deactivate();
}

void UpgradesFilterWidget::Select(eUpgradeSystemType type) {
    FilteredType = type;
    // Any type other than Hair lights the beard tab. The clicked tab has already activated itself,
    // so the call that matters is the one switching the other off.
    const bool hair = type == eUpgradeSystemType::Hair;
    if (const auto button = haircutsFilterButton.Get()) hair ? button->Activate() : button->Deactivate();
    if (const auto button = beardsFilterButton.Get()) hair ? button->Deactivate() : button->Activate();
    // Raised once the type and both tabs are settled, so a listener that reads them sees the new
    // choice.
    onFiltered.Invoke(type);
    // Tabs also click when already active, so pressing the beard tab twice reports twice. Hair is
    // never reported here.
    if (!hair)
        if (const auto listener = gameplayEvents_.Get()) listener->OnStyleBeardsSwitch();
}

void UpgradesFilterWidget::SubscribeToEventsInternal() {
    // The handlers capture a checked reference, so a click that outlives the widget is ignored.
    const auto self = platform::RefTo<UpgradesFilterWidget>(*this);
    if (const auto button = haircutsFilterButton.Get()) {
        haircutsClick_ = button->onClick.AddListener([self] {
            if (const auto widget = self.Get()) widget->Select(eUpgradeSystemType::Hair);
        });
    }
    if (const auto button = beardsFilterButton.Get()) {
        beardsClick_ = button->onClick.AddListener([self] {
            if (const auto widget = self.Get()) widget->Select(eUpgradeSystemType::Beard);
        });
    }
}

void UpgradesFilterWidget::UnSubscribeToEventsInternal() {
    haircutsClick_.Unsubscribe();
    beardsClick_.Unsubscribe();
}

}  // namespace salon::ui::menus::upgrades
