/*
 * Passes two days' summaries to the four report rows and forwards the menu's life cycle steps to
 * them. The base menu's step runs before the rows' step in each case, and a row that isn't set is
 * skipped throughout.
 */
#include "salon/ui/menus/stats/StatsMenu.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "salon/rules/economy/summary/DailySummary.h"

namespace salon::ui::menus {

template <class Step>
void StatsMenu::EachRow(Step&& step) const {
    ReportWidget* rows[] = {visitsReportWidget.Get(), cutsReportWidget.Get(), reputationReportWidget.Get(),
                            moneyReportWidget.Get()};
    for (ReportWidget* row : rows)
        if (row) step(*row);
}

int StatsMenu::WholeMoney(double money) {
    // NaN must be caught first: it fails both range checks below and would reach the cast, which
    // is undefined for it.
    if (std::isnan(money)) return 0;
    const double whole = std::trunc(money);
    // Clamping comes before the cast because converting an out-of-range double to int is
    // undefined. So 12.9 gives 12, -12.9 gives -12 and 3000000000.0 gives 2147483647.
    if (whole >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (whole <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<int>(whole);
}

void StatsMenu::Refresh(const rules::DailySummary* currentDay, const rules::DailySummary* lastDay) {
    // Stands in for either missing day and must outlive the two references below, which may bind
    // to it.
    const rules::DailySummary none;
    const rules::DailySummary& today = currentDay ? *currentDay : none;
    const rules::DailySummary& yesterday = lastDay ? *lastDay : none;
    if (const auto row = visitsReportWidget.Get())
        row->Refresh(today.visitsReceived, yesterday.visitsReceived);
    if (const auto row = cutsReportWidget.Get()) row->Refresh(today.cutsDone, yesterday.cutsDone);
    if (const auto row = reputationReportWidget.Get())
        row->Refresh(today.reputationWon, yesterday.reputationWon);
    if (const auto row = moneyReportWidget.Get())
        row->Refresh(WholeMoney(today.moneyWon), WholeMoney(yesterday.moneyWon));
}

void StatsMenu::InitializeInternal() {
    VeskoMenu::InitializeInternal();
    EachRow([](ReportWidget& row) { row.Initialize(); });
}

void StatsMenu::DisposeInternal() {
    VeskoMenu::DisposeInternal();
    EachRow([](ReportWidget& row) { row.Dispose(); });
}

void StatsMenu::SubscribeToEventsInternal() {
    VeskoMenu::SubscribeToEventsInternal();
    EachRow([](ReportWidget& row) { row.SubscribeToEvents(); });
}

void StatsMenu::UnSubscribeToEventsInternal() {
    VeskoMenu::UnSubscribeToEventsInternal();
    EachRow([](ReportWidget& row) { row.UnSubscribeToEvents(); });
}

}  // namespace salon::ui::menus
