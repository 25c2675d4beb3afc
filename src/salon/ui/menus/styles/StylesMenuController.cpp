/*
 * Links the styles menu to the currency and analytics services. At initialization it hands itself
 * to the menu as listener, and from then on an upgrade click runs through payment, level-up,
 * redraw and analytics event. The view is looked up at each use, and nothing is drawn when it is
 * gone.
 */
#include "salon/ui/menus/styles/StylesMenuController.h"

#include <string>
#include <vector>

#include "core/analytics_events/DesignEvent.h"
#include "core/analytics_events/IAnalyticsProvider.h"
#include "platform/di/DiContainer.h"
#include "salon/rules/currency/ICurrencyService.h"
#include "salon/rules/styles/StyleController.h"

namespace salon::ui::menus::styles {

void StylesMenuController::Inject(platform::DiContainer& container) {
    MenuController::Inject(container);
    InjectServices(container.TryResolve<rules::ICurrencyService>(),
                   container.TryResolve<core::analytics_events::IAnalyticsProvider>());
}

void StylesMenuController::InitializeInternal() {
    const auto view = menu.Get();
    if (!view) return;
    // shared_from_this needs a shared_ptr that already owns the controller, so it can't be
    // initialized as a plain local object.
    view->SetData(std::dynamic_pointer_cast<IStylesMenuEventsListener>(shared_from_this()));
}

void StylesMenuController::RefreshWhenVisible() {
    const auto view = menu.Get();
    if (view && view->IsVisible) view->Refresh();
}

void StylesMenuController::OnUpgradeButtonClicked(const std::shared_ptr<rules::StyleController>& style) {
    if (!style) return;
    // The cost is read before LevelUp because it depends on the current level: a style at level 2
    // pays FormationCost(3). The event below reads the level after LevelUp, so it reports the
    // level reached.
    if (currency_)
        currency_->SpendMoney(static_cast<double>(style->FormationCost(style->Level() + 1)), kItemType,
                              rules::eCurrencyConcept::Unknown);
    style->LevelUp();
    if (const auto view = menu.Get()) view->Refresh();
    if (!analytics_) return;
    const core::analytics_events::DesignEvent event(std::to_string(style->Level()), std::nullopt,
                                                    std::vector<std::string>{"Style", style->ID(), "Level"});
    analytics_->SendEvent(event);
}

// Recomputes the badges alone; the lists and info panels are not redrawn for a selection.
void StylesMenuController::OnStyleSelected() {
    if (const auto view = menu.Get()) view->RefreshNewStyleAlertIcons();
}

}  // namespace salon::ui::menus::styles
