#pragma once

namespace salon::ui::menus {

// Who opened the daily statistics and waits for them to close.
class IStatsMenuEventsListener {
  public:
    virtual ~IStatsMenuEventsListener() = default;
    virtual void OnMenuHide() = 0;
};

}  // namespace salon::ui::menus
