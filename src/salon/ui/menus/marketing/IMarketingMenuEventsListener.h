#pragma once

namespace salon::ui::menus::marketing {

// What the marketing menu's buttons tell its controller.
class IMarketingMenuEventsListener {
  public:
    virtual ~IMarketingMenuEventsListener() = default;
    virtual void OnRestInvestmentClicked() = 0;
    virtual void OnAddInvestmentClicked() = 0;
    virtual void OnLaunchClicked() = 0;
    virtual void OnAdViewed() = 0;
};

}  // namespace salon::ui::menus::marketing
