#pragma once

namespace salon::ui::menus {

// What the options screen's widgets report to its controller.
class IOptionsMenuEventsListener {
  public:
    virtual ~IOptionsMenuEventsListener() = default;
    virtual void OnConnectButtonToggled(bool isOn) = 0;
    virtual void OnRestoreButtonClicked() = 0;
    virtual void OnSupportButtonClicked() = 0;
};

}  // namespace salon::ui::menus
