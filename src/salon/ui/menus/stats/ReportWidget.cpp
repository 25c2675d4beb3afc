/*
 * Writes today's and yesterday's amounts into a row's two labels, using the localization service's
 * number format when one was injected.
 */
#include "salon/ui/menus/stats/ReportWidget.h"

#include <string>

#include "core/formatting/IntExtensions.h"
#include "platform/di/DiContainer.h"
#include "platform/localization/Localization.h"

namespace salon::ui::menus {

namespace {

std::string Amount(const platform::Localization* localization, int value) {
    // The pointer may be null, as when the container has no localization; the number is then
    // grouped with spaces instead of failing.
    if (localization) return core::IntExtensions::ToDotSeparated(*localization, value, ReportWidget::kFormat);
    return core::IntExtensions::ToSpaceSeparated(value);
}

}  // namespace

void ReportWidget::Inject(platform::DiContainer& container) {
    InjectDependencies(container.TryResolve<platform::Localization>());
}

void ReportWidget::Refresh(int todayAmount, int yesterdayAmount) {
    // A label that isn't set is skipped, and the other is still written.
    if (const auto today = todayAmountLabel.Get()) today->text = Amount(localization_.get(), todayAmount);
    if (const auto yesterday = yesterdayAmountLabel.Get())
        yesterday->text = Amount(localization_.get(), yesterdayAmount);
}

}  // namespace salon::ui::menus
