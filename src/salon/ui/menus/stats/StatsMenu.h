#pragma once

#include <memory>
#include <string_view>

#include "platform/objects/Cloneable.h"
#include "platform/objects/Ref.h"
#include "salon/ui/framework/VeskoMenu.h"
#include "salon/ui/menus/stats/ReportWidget.h"

namespace salon::rules {
struct DailySummary;
}

namespace salon::ui::menus {

// The daily statistics screen: today's visits, cuts, reputation and money beside yesterday's.
class StatsMenu : public platform::Cloneable<StatsMenu, framework::VeskoMenu> {
  public:
    static constexpr std::string_view kTypeName = "StatsMenu";
    template <class V>
    void Describe(V& v) {
        VeskoMenu::Describe(v);
        v("_visitsReportWidget", visitsReportWidget);
        v("_cutsReportWidget", cutsReportWidget);
        v("_reputationReportWidget", reputationReportWidget);
        v("_moneyReportWidget", moneyReportWidget);
    }

    // Set on the scene object.
    platform::Ref<ReportWidget> visitsReportWidget;
    platform::Ref<ReportWidget> cutsReportWidget;
    platform::Ref<ReportWidget> reputationReportWidget;
    platform::Ref<ReportWidget> moneyReportWidget;

    StatsMenu() = default;
    StatsMenu(const StatsMenu& other) = default;

    // A missing day shows zeros.
    void Refresh(const rules::DailySummary* currentDay, const rules::DailySummary* lastDay);

    // The money won cut to its whole part toward zero, clamped into the 32-bit range.
    [[nodiscard]] static int WholeMoney(double money);

  protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

  private:
    template <class Step>
    void EachRow(Step&& step) const;
};

}  // namespace salon::ui::menus
